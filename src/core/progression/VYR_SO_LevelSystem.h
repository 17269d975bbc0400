// The level table: how much experience each level needs. Loaded from data/levels.json.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/json_reader.h"

namespace VYR::InGameLevels {

class VYR_SO_LevelSystem {
  public:
    /// Most levels a table may hold: far above any real table, and a bound on the growth checks.
    static constexpr std::size_t kMaxLevels = 1000;
    VYR_SO_LevelSystem() = default;
    explicit VYR_SO_LevelSystem(std::vector<std::int32_t> experiencePerLevel)
        : experiencePerLevel(std::move(experiencePerLevel)) {}

    /// Entry k − 1: experience needed to go from level k to level k + 1 (every entry >= 1).
    /// The last entry is the requirement shown at the cap; it is never earned.
    std::vector<std::int32_t> experiencePerLevel;

    /// The level cap: the table's length.
    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(experiencePerLevel.size()); }

    /// experiencePerLevel[level − 1] for levels 1..MaxLevel. A level outside that range is a
    /// caller's bug: it is logged and the nearest level's requirement is returned (0 for an
    /// empty table).
    std::int32_t RequiredExperienceToReachLevel(std::int32_t level) const;
};

/// Reads {"experiencePerLevel": [...]}: at least one entry, each 1..10 000 000.
VYR_SO_LevelSystem ParseLevelSystem(const platform::JsonReader& reader);

}  // namespace VYR::InGameLevels
