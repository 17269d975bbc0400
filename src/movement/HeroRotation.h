// Rotations of a hero on the ground plane.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace VYR::Controllers::Movement {

/// The rotation that turns the world forward axis (0, 0, 1) onto (direction.x, 0, direction.y):
/// a pure turn about the up axis. Identity for a zero direction.
glm::quat GroundDirectionRotation(glm::vec2 direction);

/// Spherical interpolation from `from` to `to` along the shorter arc; `factor` is clamped to
/// [0, 1] (0 keeps `from`, 1 gives `to`).
glm::quat SlerpClamped(const glm::quat& from, const glm::quat& to, float factor);

}  // namespace VYR::Controllers::Movement
