// The tower's combat components that add nothing (or only the attack animation) to the generic
// bases:
//   VYR_TowerTargetDecider_Controller   the nearest accepted living enemy in the trigger volume
//   VYR_TowerAttack_Controller          the ranged shot, then HasAttacked = true whether or not a
//                                       projectile left (the animation plays on every attack step)
//   VYR_TowerCombatState_Controller     in combat when hurt or landing a hit, out 10 s later or at
//                                       death
//   VYR_Tower_Death_Controller          raises the death channel with the tower
// A nexus is a tower, so the same components serve it.
#pragma once

#include "actors/tower/VYR_Tower_Actor.h"
#include "combat/death/VYR_Abs_NPC_Death_Controller.h"
#include "combat/state/VYR_Abs_TargetCombatState_Controller.h"
#include "targeting/ai/VYR_AI_TargetDecider_Controller.h"
#include "targeting/attack/VYR_Abs_RangedAutoAttack_Controller.h"

namespace VYR::Controllers::Tower {

using Actors::Tower::VYR_Tower_Actor;

class VYR_TowerTargetDecider_Controller
    : public Attack::VYR_AI::VYR_AI_TargetDecider_Controller<VYR_Tower_Actor> {};

class VYR_TowerAttack_Controller
    : public Attack::VYR_Abs_RangedAutoAttack_Controller<VYR_Tower_Actor> {
  public:
    void Attack(Actor::ITargettable* target) override {
        VYR_Abs_RangedAutoAttack_Controller::Attack(target);
        if (VYR_Tower_Actor* tower = this->Actor()) tower->SetHasAttacked(true);
    }
};

class VYR_TowerCombatState_Controller
    : public Target::VYR_Abs_TargetCombatState_Controller<VYR_Tower_Actor> {};

class VYR_Tower_Death_Controller : public Death::VYR_Abs_NPC_Death_Controller<VYR_Tower_Actor> {};

}  // namespace VYR::Controllers::Tower
