// Per-level tables: the lookup every ability uses and the authoring rule that keeps a table as
// long as the ability's MaxLevel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace VYR::Actors::Abilities {

/// table[max(level - 1, 0)]: level 1 reads index 0, and so does level 0 (not learned). A level
/// past the table's end reads its last entry; an empty table reads 0.
template <class V>
V AtLevel(const std::vector<V>& table, std::int32_t level) {
    if (table.empty()) return V{};
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

/// If `table` does not hold exactly `maxLevel` entries, logs `warning` (prefixed by `where`
/// when given: the file and JSON path of the authored value) and resizes it, keeping the
/// entries it has and adding zeros. Returns whether it resized.
template <class V>
bool FitToMaxLevel(std::vector<V>& table, std::int32_t maxLevel, const std::string& warning,
                   const std::string& where = {}) {
    const auto wanted = static_cast<std::size_t>(std::max(maxLevel, 0));
    if (table.size() == wanted) return false;
    platform::Log::Warning(where.empty() ? warning : where + ": " + warning);
    table.resize(wanted, V{});
    return true;
}

}  // namespace VYR::Actors::Abilities

namespace VYR::Actors::Abilities {

/// The base tables of every hero ability, fitted in this order with their warnings.
inline void FitAbilityTables(std::vector<float>& range, std::vector<float>& cooldown,
                             std::vector<std::int32_t>& manaCost, std::int32_t maxLevel,
                             const std::string& where = {}) {
    FitToMaxLevel(range, maxLevel, "AbilityRangePerLevel can not exceed MaxLevel", where);
    FitToMaxLevel(cooldown, maxLevel, "CooldownPerLevel can not exceed MaxLevel", where);
    FitToMaxLevel(manaCost, maxLevel, "ManaCostPerLevel can not exceed MaxLevel", where);
}

/// Fits the DamagePerLevel table of every entry, each with the warning naming MaxLevel.
template <class DamageList>
void FitDamagesToMaxLevel(DamageList& damages, std::int32_t maxLevel,
                          const std::string& where = {}) {
    for (auto& entry : damages)
        FitToMaxLevel(entry.DamagePerLevel, maxLevel,
                      "The number of DamagePerLevel can not exceed MaxLevel wich is " +
                          std::to_string(maxLevel),
                      where);
}

}  // namespace VYR::Actors::Abilities
