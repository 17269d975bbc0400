// The ability vocabulary's enumerations (32-bit values, as authored).
#pragma once

#include <cstdint>

/// Kind of hero ability: decides which controller base drives it.
enum class EHeroAbilityType : std::int32_t { ACTIVE = 0, PASSIVE = 1, TOGGLE = 2 };

/// USED from the start of a cast until the end of its cooldown.
enum class EAbilityState : std::int32_t { USABLE = 0, USED = 1 };

/// TARGETTING while the player holds the ability's button and aims.
enum class EAbilityUsageState : std::int32_t { WAITING = 0, TARGETTING = 1 };

/// Shape of the targeting indicator shown while aiming.
enum class VYR_EAbilityDisplay : std::int32_t {
    None = 0,
    Arrow = 1,
    MultiArrow = 2,
    CrossHair = 3,
    Cone = 4
};

/// The input slots of a hero: three cast slots, each with a secondary form and two
/// sub-abilities, three passives, the auto-attack and three generic slots.
enum class VYR_EAbilityInputType : std::int32_t {
    C1 = 0,
    C1_SECONDARY = 1,
    C1_SUB_1 = 2,
    C1_SUB_2 = 3,
    C2 = 4,
    C2_SECONDARY = 5,
    C2_SUB_1 = 6,
    C2_SUB_2 = 7,
    C3 = 8,
    C3_SECONDARY = 9,
    C3_SUB_1 = 10,
    C3_SUB_2 = 11,
    P1 = 12,
    P2 = 13,
    P3 = 14,
    AA = 15,
    S = 16,
    T = 17,
    M = 18,
    NONE = 19
};
