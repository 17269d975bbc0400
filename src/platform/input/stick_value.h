// Shaping of 2D stick values before they reach the input system.
#pragma once

#include <glm/glm.hpp>

namespace platform {

/// Share of a stick's travel that a resting stick may drift through unnoticed.
inline constexpr float kDefaultStickDeadZone = 0.15f;

/// `value` scaled down to length 1 when it is longer. Exact: the length of the result, as
/// glm::length measures it, is never above 1 (a plain division by the length can leave it a
/// float step above). Non-finite input gives (0, 0).
glm::vec2 LimitToUnitLength(glm::vec2 value);

/// Radial dead zone: a value no longer than `deadZone` reads (0, 0); beyond it the length is
/// rescaled from (deadZone, 1] onto (0, 1] along the same direction, so just past the dead zone
/// reads about 0 and a full deflection 1. A value longer than 1 counts as full. `deadZone` is
/// used clamped to [0, 1); 0 keeps the value (limited to length 1).
glm::vec2 ApplyRadialDeadZone(glm::vec2 value, float deadZone);

}  // namespace platform
