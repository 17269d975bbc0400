// The lane vocabulary every lane unit carries (ILaneNPC::Lane).
#pragma once

#include <cstdint>

#include "core/types/Enums.h"

namespace VYR::Tower {

/// A lane of a team; None is never used as a registry key.
enum class TowerLane : std::int32_t { Top = 0, Mid = 1, Bot = 2, None = 3 };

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
