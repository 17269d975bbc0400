// The lane vocabulary every lane unit carries (ILaneNPC::Lane), and the places along a lane.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/types/Enums.h"

namespace VYR::Tower {

/// A lane of a team; None is never used as a registry key.
enum class TowerLane : std::int32_t { Top = 0, Mid = 1, Bot = 2, None = 3 };

/// A place along a lane: T1 is the tower at index 0 of a lane's tower list (the outermost), T2
/// and T3 the next ones towards the base; Nexus is the owning side's nexus, which closes every
/// lane. Nothing stores it: the order of a lane's tower list carries the same information.
enum class TowerPosition : std::int32_t { T1 = 0, T2 = 1, T3 = 2, Nexus = 3 };

/// The towers of a lane in lane order (the nexus closes the lane but is none of its towers).
inline constexpr std::array<TowerPosition, 3> kLaneTowerPositions{
    TowerPosition::T1, TowerPosition::T2, TowerPosition::T3};

/// The position's index in a lane's tower list (the nexus: one past its last tower).
constexpr std::size_t TowerIndex(TowerPosition position) {
    return static_cast<std::size_t>(position);
}

/// The front end's lane choice converted by name (Top → Top, Mid → Mid, Bot → Bot).
constexpr TowerLane ToTowerLane(AILane lane) {
    switch (lane) {
        case AILane::Top:
            return TowerLane::Top;
        case AILane::Mid:
            return TowerLane::Mid;
        case AILane::Bot:
            return TowerLane::Bot;
    }
    return TowerLane::None;  // out-of-range value cast into AILane
}

}  // namespace VYR::Tower
