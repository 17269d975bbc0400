/*
 * Looks up the experience for a level in a per-level table and builds that table from JSON; bad
 * requests are logged and still get a value.
 */
#include "core/progression/VYR_SO_LevelSystem.h"

#include <algorithm>

#include "platform/log/log.h"

namespace VYR::InGameLevels {

std::int32_t VYR_SO_LevelSystem::RequiredExperienceToReachLevel(std::int32_t level) const {
    // Must come first: an empty table has no entry to clamp to.
    if (experiencePerLevel.empty()) {
        platform::Log::Error("RequiredExperienceToReachLevel: the level table is empty");
        return 0;
    }
    if (level < 1 || level > MaxLevel()) {
        platform::Log::Error("RequiredExperienceToReachLevel: level " + std::to_string(level) +
                             " is outside 1.." + std::to_string(MaxLevel()));
        level = std::clamp(level, 1, MaxLevel());
    }
    // Levels start at 1 and indices at 0: level 1 reads entry 0, as does a clamped level 0.
    return experiencePerLevel[static_cast<std::size_t>(level - 1)];
}

VYR_SO_LevelSystem ParseLevelSystem(const platform::JsonReader& reader) {
    return VYR_SO_LevelSystem(
        reader.IntArray("experiencePerLevel", 1, 10'000'000, 1, VYR_SO_LevelSystem::kMaxLevels));
}

}  // namespace VYR::InGameLevels
