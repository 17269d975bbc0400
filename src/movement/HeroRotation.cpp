/*
 * Builds ground-plane facings and blends between rotations.
 */
#include "movement/HeroRotation.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace VYR::Controllers::Movement {

glm::quat GroundDirectionRotation(glm::vec2 direction) {
    // A zero vector gives LookRotation no direction to face.
    if (direction.x == 0.0f && direction.y == 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return platform::LookRotation(glm::vec3(direction.x, 0.0f, direction.y));
}

glm::quat SlerpClamped(const glm::quat& from, const glm::quat& to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    // Returns the target exactly, without interpolation rounding; below 1, normalizing stops
    // repeated steps from drifting off unit length.
    if (t >= 1.0f) return to;
    return glm::normalize(glm::slerp(from, to, t));
}

}  // namespace VYR::Controllers::Movement
