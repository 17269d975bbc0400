// Fixed numbers of the gameplay rules.
#pragma once

#include <cstdint>

namespace VYR {

struct VYR_GameplayConstants {
    /// Level a hero is created at.
    static constexpr std::int32_t heroStartingLevel = 1;
    /// Seconds without a hit after which a unit leaves combat.
    static constexpr float secondsToGetOutOfCombat = 10.0f;
    /// Seconds a dead hero waits before respawning.
    static constexpr std::int32_t respawnTime = 10;
    /// Gold a hero starts with.
    static constexpr std::int32_t defaultStartingGold = 300;
    /// Gold a hero is worth to its killer (GoldOnDeath).
    static constexpr std::int32_t defaultHeroGoldWorth = 300;
    /// Experience a hero is worth to its killer (ExperienceOnDeath).
    static constexpr std::int32_t defaultHeroExperienceGivenOnDeath = 100;
    /// Channel time of the recall to base, seconds.
    static constexpr float recallToBaseDuration = 8.0f;
    /// World units within which a hero keeps chasing its target.
    static constexpr std::int32_t HeroMaxChasingRange = 15;
    /// Divisor of the maximum: a base tick restores MaxHitPoint / 2 and MaxResource / 2
    /// (integer division).
    static constexpr std::int32_t RegenPercentageAtBase = 2;
    /// Seconds between base regeneration ticks.
    static constexpr float RegenIntervalAtBase = 1.0f;
    /// Experience for an assist.
    static constexpr std::int32_t experienceOnAssist = 25;
    /// Gold for an assist.
    static constexpr std::int32_t GoldOnAssist = 150;
    /// Seconds a hit counts towards an assist.
    static constexpr std::int32_t AssistValidityTime = 10;
    /// Ability points gained per level.
    static constexpr std::int32_t AbilityPointsPerLevelUp = 1;
};

}  // namespace VYR
