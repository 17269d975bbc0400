// Melee auto-attack: each strike applies the damage formula directly when the target is alive
// and within AutoAttackRange of the attacker; otherwise the strike is skipped and the loop goes on.
#pragma once

#include "core/rules/TargetGeometry.h"
#include "platform/log/log.h"
#include "targeting/attack/VYR_Abs_BaseAutoAttack_Controller.h"

namespace VYR::Controllers::Attack {

template <class T>
class VYR_Abs_MeleeAttack_Controller : public VYR_Abs_BaseAutoAttack_Controller<T> {
  public:
    /// Hits `target` through the formula asset if it is alive and in range. Range is the 3D
    /// distance from the attacker to the struck target (the attacker's DistanceFromTarget when,
    /// as in the loop, it is the current target).
    void Attack(Actor::ITargettable* target) override {
        T* attacker = this->Actor();
        if (!attacker || !target || !target->IsAlive()) return;
        if (Actor::DistanceFromTarget(attacker->Transform(), target) > attacker->AutoAttackRange())
            return;
        if (!this->_damageDealerController) {
            if (!_reportedMissingFormula)
                platform::Log::Error("melee auto-attack on \"" + this->gameObject().Name() +
                                     "\" has no damage formula asset: its hits deal nothing");
            _reportedMissingFormula = true;
            return;
        }
        this->_damageDealerController->ApplyDamage(attacker, target);
    }

  private:
    bool _reportedMissingFormula = false;
};

}  // namespace VYR::Controllers::Attack
