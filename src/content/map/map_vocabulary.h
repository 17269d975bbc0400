// Names the map data uses for teams, lanes, tower tiers, minion spawn points and areas.
//
// Team slots are 0 = HEAVEN, 1 = HELL (the game's Team value is the slot + 1); lane slots follow
// the lane enumeration (Top = 0, Mid = 1, Bot = 2); area indices are the game's MapArea values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/types/EnumNames.h"
#include "core/types/MapArea.h"
#include "core/types/TowerLane.h"

namespace VYR::Content {

inline constexpr std::size_t kHeaven = 0;
inline constexpr std::size_t kHell = 1;
inline constexpr std::array<std::string_view, 2> kTeamNames{"HEAVEN", "HELL"};

inline constexpr std::array<std::string_view, 3> kLaneNames{"Top", "Mid", "Bot"};
/// Scene names of the minion spawn points, per lane (minions are parented to them).
inline constexpr std::array<std::string_view, 3> kMinionSpawnNames{"TOP", "MID", "BOT"};
/// Names of the lane's tower positions in lane order ("T1" outermost to "T3" innermost), as the
/// map data writes them: kTowerTiers[TowerIndex(position)].
inline constexpr std::array<std::string_view, Tower::kLaneTowerPositions.size()> kTowerTiers{
    ToString(Tower::TowerPosition::T1), ToString(Tower::TowerPosition::T2),
    ToString(Tower::TowerPosition::T3)};

struct NamedArea {
    std::string_view name;  ///< as written in map files
    std::uint32_t index;
    std::string_view label;  ///< as shown to people (legends, the debug overlay)
};
inline constexpr std::array<NamedArea, 7> kMapAreas{
    {{"Bush", MapArea::Bush, "Bush"},
     {"Base", MapArea::Base, "Base"},
     {"Jungle", MapArea::Jungle, "Jungle"},
     {"River", MapArea::River, "River"},
     {"Road", MapArea::Road, "Road"},
     {"HeavenBaseArea", MapArea::HeavenBaseArea, "Heaven base"},
     {"HellBaseArea", MapArea::HellBaseArea, "Hell base"}}};

inline std::optional<std::uint32_t> AreaIndex(std::string_view name) {
    for (const NamedArea& a : kMapAreas)
        if (a.name == name) return a.index;
    return std::nullopt;
}

inline std::string_view AreaName(std::uint32_t index) {
    for (const NamedArea& a : kMapAreas)
        if (a.index == index) return a.name;
    return "?";
}

inline std::string_view AreaLabel(std::uint32_t index) {
    for (const NamedArea& a : kMapAreas)
        if (a.index == index) return a.label;
    return "?";
}

}  // namespace VYR::Content
