/*
 * Turns an ability level into a damage value: with three entries, level 0 reads index 0 and level
 * 7 index 2.
 */
#include "actors/abilities/AbilityDamage.h"

#include <algorithm>

namespace VYR::Actors::Abilities {

std::int32_t AbilityDamage::DamageAtLevel(std::int32_t abilityLevel) const {
    // Checked first because std::clamp needs low <= high, and last would be -1 here.
    if (DamagePerLevel.empty()) return 0;
    const auto last = static_cast<std::int32_t>(DamagePerLevel.size()) - 1;
    return DamagePerLevel[static_cast<std::size_t>(std::clamp(abilityLevel - 1, 0, last))];
}

}  // namespace VYR::Actors::Abilities
