// Ray casts and sphere casts against one shape.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/physics/shape.h"

namespace platform {

struct SweepHit {
    /// Travel of the ray origin (or cast sphere centre) until contact, world units.
    float distance = 0.0f;
    /// Contact point on the shape.
    glm::vec3 point{0.0f};
    /// Unit surface normal of the shape at the contact, pointing towards the caster.
    glm::vec3 normal{0.0f};
};

/// First contact of a sphere of `castRadius` (0: a ray) leaving `origin` along the unit vector
/// `dir`, within `maxDistance`. A cast that starts touching or inside the shape hits at once:
/// distance 0, point = the shape's point closest to the origin, normal = -dir.
std::optional<SweepHit> Sweep(const WorldShape& shape, const glm::vec3& origin,
                              const glm::vec3& dir, float castRadius, float maxDistance);

/// Entry distance of the ray into the slab box [-e, e] (box space); nothing if it misses.
/// `axis` and `sign` tell the entered face. The origin must lie outside the box.
std::optional<float> RayLocalBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& e,
                                 int& axis, float& sign);

}  // namespace platform
