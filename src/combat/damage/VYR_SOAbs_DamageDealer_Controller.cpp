/*
 * Runs an auto-attack hit: the derived class's formula yields the amount, then LandHit records and
 * applies it.
 */
#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"

#include "combat/damage/DamageApplication.h"
#include "platform/log/assert.h"

namespace VYR::Controllers::Attack::Implementation {

void VYR_SOAbs_DamageDealer_Controller::ApplyDamage(Actor::IFighter* attacker,
                                                    Actor::ITargettable* target) const {
    if (!VYR_ASSERT(attacker && target, "ApplyDamage needs an attacker and a target")) return;
    // Calculated before landing, so the formula sees the target's state before this hit changes
    // it.
    const std::int32_t damage = CalculateDamage(*attacker, *target);
    DamageApplication::LandHit(*attacker, *target, damage, _damageType);
}

}  // namespace VYR::Controllers::Attack::Implementation
