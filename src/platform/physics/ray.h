// Rays and picking the ground plane (taps on the battlefield).
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <optional>

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    /// Need not be normalised; queries normalise it.
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 At(float t) const { return origin + direction * t; }
};

/// Where `ray` meets the horizontal plane y = `groundHeight`, ahead of its origin (an origin on
/// the plane is its own answer). Nothing when the ray runs parallel to the plane or away from it.
inline std::optional<glm::vec3> PickGround(const Ray& ray, float groundHeight = 0.0f) {
    const float height = ray.origin.y - groundHeight;
    if (height == 0.0f) return ray.origin;
    const float dy = ray.direction.y;
    if (dy == 0.0f || (height > 0.0f) == (dy > 0.0f)) return std::nullopt;
    const float t = -height / dy;
    glm::vec3 p = ray.At(t);
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return std::nullopt;
    p.y = groundHeight;  // exact, whatever the rounding of At
    return p;
}

}  // namespace platform
