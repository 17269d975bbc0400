// Minion components on the generic targeting and auto-attack bases, for object templates that
// split the minion's behaviour instead of using one AI controller:
//
//   VYR_MinionTargetDecider_Controller  the trigger-volume decider with the minion's decision
//                                       (prune dead, nearest first, else the lane target)
//   VYR_MinionRangedAttack_Controller   the base ranged strike; a shot at a living target in
//                                       range also sets HasAttacked
//   VYR_MinionMeleeAttack_Controller    attacks only when TryAttacking is called (it does not
//                                       follow target changes); its loop runs while the minion
//                                       lives and its target is set, alive and in range:
//                                       HasAttacked, wait _damageApplicationDelay, the base melee
//                                       hit, wait AutoAttackInterval
#pragma once

#include <memory>

#include "actors/minion/VYR_Minion_Actor.h"
#include "lanes/minion/MinionTargetChoice.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "targeting/ai/VYR_AI_TargetDecider_Controller.h"
#include "targeting/attack/VYR_Abs_MeleeAttack_Controller.h"
#include "targeting/attack/VYR_Abs_RangedAutoAttack_Controller.h"

namespace VYR::Controllers::Minion {

using Actor::Minion::VYR_Minion_Actor;

class VYR_MinionTargetDecider_Controller
    : public Attack::VYR_AI::VYR_AI_TargetDecider_Controller<VYR_Minion_Actor> {
  public:
    /// The enemy team's lane registry.
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> _laneMap;

    void DecideTarget() override {
        if (VYR_Minion_Actor* minion = _attacker.Get())
            Lanes::DecideMinionTarget(_targets, _deadTargets, *minion, _laneMap.get());
    }
};

class VYR_MinionRangedAttack_Controller
    : public Attack::VYR_Abs_RangedAutoAttack_Controller<VYR_Minion_Actor> {
  public:
    void Attack(Actor::ITargettable* target) override {
        VYR_Abs_RangedAutoAttack_Controller::Attack(target);
        VYR_Minion_Actor* minion = Actor();
        if (minion && target && target->IsAlive() &&
            Actor::DistanceFromTarget(minion->Transform(), target) <= minion->AutoAttackRange())
            minion->SetHasAttacked(true);
    }
};

class VYR_MinionMeleeAttack_Controller
    : public Attack::VYR_Abs_MeleeAttack_Controller<VYR_Minion_Actor> {
  public:
    float _damageApplicationDelay = 0.1f;

  protected:
    void OnEnable() override {}
    void OnDisable() override {}

    platform::Routine KeepAttacking() override {
        for (;;) {
            VYR_Minion_Actor* minion = Actor();
            if (!minion || !minion->IsAlive()) co_return;
            Actor::ITargettable* target = minion->TargetInRange();
            if (!target || !target->IsAlive() ||
                minion->DistanceFromTarget() > minion->AutoAttackRange())
                co_return;
            minion->SetHasAttacked(true);
            co_await platform::WaitSeconds{_damageApplicationDelay};
            minion = Actor();
            if (!minion) co_return;
            Attack(minion->TargetInRange());
            minion = Actor();
            if (!minion) co_return;
            co_await platform::WaitSeconds{minion->AutoAttackInterval()};
        }
    }
};

}  // namespace VYR::Controllers::Minion
