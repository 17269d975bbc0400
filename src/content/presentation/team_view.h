// How a team's player sees the map: the screen's up and right on the ground plane. The player's
// own base is at the bottom of the screen, the enemy's at the top. The match cameras and the
// `vyr map` picture both take their orientation from here, so the two always agree.
#pragma once

#include <glm/glm.hpp>

#include "core/types/Enums.h"

namespace VYR::Content {

/// Up on the screen of `side`'s player, on the ground: away from the player's own base
/// (-z for HEAVEN, +z for HELL).
inline glm::vec3 ScreenUp(::Team side) {
    return side == ::Team::HEAVEN ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
}

/// Right on that screen, on the ground (a top-down camera with ScreenUp as its up sees this to
/// its right).
inline glm::vec3 ScreenRight(::Team side) {
    return side == ::Team::HEAVEN ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
}

}  // namespace VYR::Content
