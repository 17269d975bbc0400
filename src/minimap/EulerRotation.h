// Rotations written as Euler angles in degrees, applied about z, then x, then y (roll, pitch,
// yaw), as the minimap's orientations are given: (90, 0, 0) looks straight down with the
// screen's up towards +z, (90, 180, 0) looks down with the screen's up towards -z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace VYR::MOBAGame::Minimap {

inline glm::quat EulerRotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

/// The orientations the markers and the minimap camera take by the local player's team.
inline constexpr glm::vec3 kHeavenOrientation{90.0f, 180.0f, 0.0f};
inline constexpr glm::vec3 kHellOrientation{90.0f, 0.0f, 0.0f};

}  // namespace VYR::MOBAGame::Minimap
