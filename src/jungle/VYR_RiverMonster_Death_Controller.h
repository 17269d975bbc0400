// The river monster's death announcement: its death goes out on the death channel (the announcer
// and the death recap listen). Everything is the non-hero death controller's.
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "combat/death/VYR_Abs_NPC_Death_Controller.h"

namespace VYR::Controllers::Death {

class VYR_RiverMonster_Death_Controller
    : public VYR_Abs_NPC_Death_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Death
