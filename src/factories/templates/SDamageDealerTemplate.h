// Authored attack numbers of a unit kind, with their per-level growth.
#pragma once

#include <cstdint>

namespace VYR::Factory {

struct SDamageDealerTemplate {
    std::int32_t PhysicalDamage = 0;
    std::int32_t MagicalDamage = 0;
    float AutoAttackInterval = 1.0f;        ///< seconds between auto-attacks, > 0
    std::int32_t AutoAttackRange = 1;       ///< world units
    std::int32_t CriticalDamageChance = 0;  ///< percent 0..100
    std::int32_t PhysicalArmorPenetration = 0;
    float MagicalArmorPenetration = 0.0f;
    // Growth added on each level gained.
    std::int32_t PhysicalDamageScaling = 0;
    std::int32_t MagicalDamageScaling = 0;
    float AttackSpeedScaling = 0.0f;  ///< added to AutoAttackInterval: negative is faster
    std::int32_t AutoAttackRangeScaling = 0;
    std::int32_t CriticalDamageChanceScaling = 0;
    std::int32_t PhysicalArmorPenetrationScaling = 0;
    float MagicalArmorPenetrationScaling = 0.0f;
};

}  // namespace VYR::Factory
