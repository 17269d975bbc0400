// The tower's combat state: in combat when hurt or landing a hit, out 10 s later or at death.
// A nexus is a tower, so it serves the nexus too.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Tower_Actor;

class VYR_TowerCombatState_Controller
    : public Target::VYR_Abs_TargetCombatState_Controller<VYR_Tower_Actor> {};

}  // namespace VYR::Controllers::Tower
