// An axis-aligned box in world space, as centre and half sizes (world units).
#pragma once

#include <glm/glm.hpp>

namespace platform {

struct Bounds {
    glm::vec3 center{0.0f};
    /// Half the size along each axis (>= 0).
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    /// Points on the faces count as inside.
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    /// Touching boxes intersect.
    bool Intersects(const Bounds& o) const {
        const glm::vec3 d = glm::abs(o.center - center);
        const glm::vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
};

}  // namespace platform
