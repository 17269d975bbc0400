// The landing of an ability's damage entries (declared with the record in actors/abilities).
#include "actors/abilities/AbilityDamage.h"

#include <algorithm>

#include "combat/damage/VYR_SO_Abs_AbilityDamageDealer_Controller.h"
#include "platform/log/log.h"

namespace VYR::Actors::Abilities {

// Levels count from 1 and are clamped to the list. With values 50, 80 and 120, level 2 gives 80,
// level 0 gives 50 and level 5 gives 120.
std::int32_t AbilityDamage::DamageAtLevel(std::int32_t abilityLevel) const {
    if (DamagePerLevel.empty()) return 0;
    const auto last = static_cast<std::int32_t>(DamagePerLevel.size()) - 1;
    return DamagePerLevel[static_cast<std::size_t>(std::clamp(abilityLevel - 1, 0, last))];
}

void AbilityDamage::ApplyDamage(std::int32_t abilityLevel, Actor::IFighter* attacker,
                                Actor::ITargettable* target) const {
    // This check must come first because DamageType is dereferenced below. An empty list is caught
    // here too, so the formula is not run with the 0 that DamageAtLevel would return.
    if (!DamageType || DamagePerLevel.empty()) {
        platform::Log::Warning(
            "an ability damage entry without a formula asset or values deals "
            "nothing");
        return;
    }
    DamageType->ApplyDamage(attacker, target, DamageAtLevel(abilityLevel));
}

void ApplyAbilityDamages(const AbilityDamageList& damages, std::int32_t abilityLevel,
                         Actor::IFighter* attacker, Actor::ITargettable* target) {
    // Entries land in list order, and an incomplete one is skipped without stopping the rest.
    for (const AbilityDamage& damage : damages) damage.ApplyDamage(abilityLevel, attacker, target);
}

}  // namespace VYR::Actors::Abilities
