// The older stand-alone damageable template, still used for towers. Its fields keep their
// lower-case authored names.
#pragma once

#include <cstdint>

#include "core/types/Enums.h"

namespace VYR::Factory {

struct SO_DamageableTemplate {
    ::Team team = ::Team::NEUTRAL;
    VYR_ETargetDescription targetDescription = VYR_ETargetDescription::Tower;
    float mentalDefense = 0.0f;
    float crowdControlResistance = 0.0f;
    float courage = 0.0f;
    float physicalDefense = 0.0f;
    float magicalDefense = 0.0f;
    std::int32_t hitPointRegeneration = 0;   ///< hit points per tick
    float hitPointRegenerationDelay = 1.0f;  ///< seconds between ticks, > 0
    bool isInvulnerable = false;
    std::int32_t maxHitPoint = 1;  ///< >= 1
};

}  // namespace VYR::Factory
