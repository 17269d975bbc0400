/*
 * Runs an ability hit from a caller-supplied base value, using the derived class's formula and the
 * same LandHit step as auto-attacks.
 */
#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"

#include "combat/damage/DamageApplication.h"
#include "platform/log/assert.h"

namespace VYR::Controllers::Attack::Implementation {

void VYR_SO_Abs_AbilityDamageDealer_Controller::ApplyDamage(Actor::IFighter* attacker,
                                                            Actor::ITargettable* target,
                                                            std::int32_t damageToDeal) const {
    if (!VYR_ASSERT(attacker && target, "ApplyDamage needs an attacker and a target")) return;
    // An invulnerable target skips the formula entirely, including any random draw it makes, yet
    // LandHit still runs with 0.
    const std::int32_t damage =
        target->IsInvulnerable()
            ? 0
            : CalculateDamage(*attacker, *target, static_cast<float>(damageToDeal));
    DamageApplication::LandHit(*attacker, *target, damage, _damageType);
}

}  // namespace VYR::Controllers::Attack::Implementation
