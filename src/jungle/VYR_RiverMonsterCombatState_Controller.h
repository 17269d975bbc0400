// The river monster's combat state: in combat when hurt or when it lands a hit, out 10 s after
// the last one or at death (the base adds nothing).
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"

namespace VYR::Controllers::Attack::RiverMonster {

class VYR_RiverMonsterCombatState_Controller : public Target::VYR_Abs_TargetCombatState_Controller<
                                                   Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Attack::RiverMonster
