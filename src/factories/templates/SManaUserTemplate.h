// Authored mana of a unit kind, with its per-level growth.
#pragma once

#include <cstdint>

namespace VYR::Factory {

struct SManaUserTemplate {
    std::int32_t MaxMana = 0;
    std::int32_t ManaRegeneration = 0;       ///< mana per tick
    std::int32_t ManaRegenerationDelay = 1;  ///< whole seconds between ticks
    std::int32_t ManaScaling = 0;            ///< maximum mana added per level
    std::int32_t ManaRegenerationScaling = 0;
};

}  // namespace VYR::Factory
