// Authored hit points and defences of a unit kind, with their per-level growth.
// Shared by the hero, minion and river-monster templates.
#pragma once

#include <cstdint>

#include "core/types/Enums.h"

namespace VYR::Factory {

struct SDamageableTemplate {
    ::Team Team = ::Team::NEUTRAL;
    VYR_ETargetDescription TargetDescription = VYR_ETargetDescription::Minion;
    bool IsInvulnerable = false;
    std::int32_t MaxHitPoint = 1;  ///< hit points, >= 1
    float MentalDefense = 0.0f;
    float CrowdControlResistance = 0.0f;
    float Courage = 0.0f;
    float PhysicalDefense = 0.0f;            ///< subtracted from every physical hit
    float MagicalDefense = 0.0f;             ///< subtracted from every magical hit
    std::int32_t HitPointRegeneration = 0;   ///< hit points per tick
    float HitPointRegenerationDelay = 1.0f;  ///< seconds between ticks, > 0
    // Growth added on each level gained.
    std::int32_t HitPointScaling = 0;
    std::int32_t MentalDefenseScaling = 0;
    std::int32_t CrowdControlResistanceScaling = 0;
    std::int32_t CourageScaling = 0;
    std::int32_t PhysicalDefenseScaling = 0;
    std::int32_t MagicalDefenseScaling = 0;
    std::int32_t HitPointRegenerationValueScaling = 0;
};

}  // namespace VYR::Factory
