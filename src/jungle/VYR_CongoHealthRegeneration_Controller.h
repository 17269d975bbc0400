// The river monster's regeneration: HitPointRegeneration every interval out of combat (the base
// adds nothing).
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "combat/regeneration/VYR_Abs_HealthRegeneration_Controller.h"

namespace VYR::Controllers::Regeneration {

class VYR_CongoHealthRegeneration_Controller
    : public VYR_Abs_HealthRegeneration_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Regeneration
