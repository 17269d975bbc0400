// The river monster's melee attack: strikes TargetInRange; nothing in the jungle sets that
// target, so the monster fights with its slam only.
#pragma once

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "targeting/attack/VYR_Abs_MeleeAttack_Controller.h"

namespace VYR::Controllers::Attack::RiverMonster {

class VYR_RiverMonsterMeleeAttack_Controller
    : public VYR_Abs_MeleeAttack_Controller<Actor::RiverMonster::VYR_RiverMonster_Actor> {};

}  // namespace VYR::Controllers::Attack::RiverMonster
