// The river monster's combat controllers that add nothing to their bases:
//   VYR_RiverMonsterCombatState_Controller   in combat when hurt or when it lands a hit, out 10 s
//                                            after the last one or at death
//   VYR_CongoHealthRegeneration_Controller   HitPointRegeneration every interval out of combat
//   VYR_RiverMonsterMeleeAttack_Controller   strikes TargetInRange; nothing in the jungle sets
//                                            that target, so the monster fights with its slam only
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "combat/regeneration/VYR_Abs_HealthRegeneration_Controller.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"
#include "targeting/attack/VYR_Abs_MeleeAttack_Controller.h"

namespace VYR::Controllers::Attack::RiverMonster {

class VYR_RiverMonsterCombatState_Controller : public Target::VYR_Abs_TargetCombatState_Controller<
                                                   Actor::RiverMonster::VYR_RiverMonster_Actor> {};

class VYR_RiverMonsterMeleeAttack_Controller
    : public VYR_Abs_MeleeAttack_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Attack::RiverMonster

namespace VYR::Controllers::Regeneration {

class VYR_CongoHealthRegeneration_Controller
    : public VYR_Abs_HealthRegeneration_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Regeneration
