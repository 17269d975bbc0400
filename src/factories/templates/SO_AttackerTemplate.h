// The attack numbers every tower of one factory shares. Its fields keep their lower-case
// authored names; the growth values are read and kept, but towers never level.
#pragma once

#include <cstdint>

namespace VYR::Factory {

struct SO_AttackerTemplate {
    std::int32_t physicalDamage = 0;
    std::int32_t magicalDamage = 0;
    float autoAttackDelay = 1.0f;           ///< seconds between shots, > 0
    std::int32_t autoAttackRange = 1;       ///< world units
    std::int32_t criticalDamageChance = 0;  ///< percent 0..100
    std::int32_t physicalArmorPenetration = 0;
    float magicalArmorPenetration = 0.0f;
    std::int32_t physicalDamageScaling = 0;
    std::int32_t magicalDamageScaling = 0;
    float attackSpeedScaling = 0.0f;
    std::int32_t autoAttackRangeScaling = 0;
    std::int32_t criticalDamageChanceScaling = 0;
    std::int32_t physicalArmorPenetrationScaling = 0;
    float magicalArmorPenetrationScaling = 0.0f;
};

}  // namespace VYR::Factory
