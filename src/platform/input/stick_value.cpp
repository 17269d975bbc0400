#include "platform/input/stick_value.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kBelowOne = 0.99999994f;  // the float just below 1
}

glm::vec2 LimitToUnitLength(glm::vec2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) return glm::vec2(0.0f);
    const float length = glm::length(value);
    if (length <= 1.0f) return value;
    value /= length;
    // The division rounds; a step or two below brings the length to 1 or under.
    while (glm::length(value) > 1.0f) value *= kBelowOne;
    return value;
}

glm::vec2 ApplyRadialDeadZone(glm::vec2 value, float deadZone) {
    value = LimitToUnitLength(value);
    const float zone = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, kBelowOne) : 0.0f;
    const float length = glm::length(value);
    if (length <= zone) return glm::vec2(0.0f);
    if (zone == 0.0f) return value;
    const float scaled = (length - zone) / (1.0f - zone);
    return LimitToUnitLength(value * (scaled / length));
}

}  // namespace platform
