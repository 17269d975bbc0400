/*
 * Turns ability damage records into hits by handing each usable record's value for the ability
 * level to that record's own formula asset.
 */
#include "combat/damage/AbilityDamageLanding.h"

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"
#include "platform/log/log.h"

namespace VYR::Controllers::Attack::Implementation {

void LandAbilityDamage(const Actors::Abilities::AbilityDamage& damage, std::int32_t abilityLevel,
                       Actor::IFighter* attacker, Actor::ITargettable* target) {
    // Tested before the asset is dereferenced and the table read, since an empty table has no
    // value to clamp a level to.
    if (!damage.DamageType || damage.DamagePerLevel.empty()) {
        platform::Log::Warning(
            "an ability damage entry without a formula asset or values deals "
            "nothing");
        return;
    }
    damage.DamageType->ApplyDamage(attacker, target, damage.DamageAtLevel(abilityLevel));
}

void LandAbilityDamages(const Actors::Abilities::AbilityDamageList& damages,
                        std::int32_t abilityLevel, Actor::IFighter* attacker,
                        Actor::ITargettable* target) {
    // An unusable entry ends only its own call: if the second of three has no values, the first
    // and third still land.
    for (const auto& damage : damages) LandAbilityDamage(damage, abilityLevel, attacker, target);
}

}  // namespace VYR::Controllers::Attack::Implementation
