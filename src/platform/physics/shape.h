// Collision shapes in world space and their exact tests.
//
// Two kinds cover every collider: a capsule (the points within `radius` of the segment a-b; a
// sphere is a capsule whose segment is one point) and an oriented box. Tests are exact up to
// float rounding; touching counts as contact, with a slop of kContactSlop so that shapes that
// touch on paper still touch after rounding.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

/// Gap (world units) up to which two surfaces count as touching.
inline constexpr float kContactSlop = 1e-4f;

/// World-space axis-aligned box, min/max form (used by the broadphase).
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Inflated(float r) const { return Aabb{min - glm::vec3(r), max + glm::vec3(r)}; }
    /// Squared distance from `p` to the box (0 inside).
    float DistanceSq(const glm::vec3& p) const {
        const glm::vec3 d = glm::max(glm::max(min - p, p - max), glm::vec3(0.0f));
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }
    bool IsFinite() const;
};

struct WorldShape {
    enum class Kind : std::uint8_t { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule (and sphere): the core segment and the radius (>= 0).
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    // Box: centre, unit world directions of its local x, y, z axes (columns), half sizes (>= 0).
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.0f};

    static WorldShape Sphere(const glm::vec3& center, float radius);
    static WorldShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    static WorldShape Box(const glm::vec3& center, const glm::quat& rotation,
                          const glm::vec3& halfExtents);

    Aabb Bounds() const;
};

/// Point of segment a-b closest to p.
inline glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
/// Point of the shape (surface or inside) closest to p; p itself when p is inside.
glm::vec3 ClosestPoint(const WorldShape& shape, const glm::vec3& p);
/// Distance from p to the capsule a-b of `radius`; 0 inside.
inline float CapsuleDistanceToPoint(const glm::vec3& a, const glm::vec3& b, float radius,
                                    const glm::vec3& p);
/// Distance from p to the shape; 0 inside.
inline float DistanceToPoint(const WorldShape& shape, const glm::vec3& p);
/// True when the shapes overlap or touch (gap <= kContactSlop). Symmetric.
bool Overlap(const WorldShape& s, const WorldShape& t);

// Building blocks, exposed for tests.
/// Squared distance between segments p1-q1 and p2-q2.
float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2);
/// Squared distance between segment p-q and the box.
float SegmentBoxDistanceSq(const glm::vec3& p, const glm::vec3& q, const WorldShape& box);
bool BoxBoxOverlap(const WorldShape& s, const WorldShape& t);
float BoxDistanceToPoint(const WorldShape& box, const glm::vec3& p);

// --- inline: these run for every collider at every synchronisation

inline bool Aabb::IsFinite() const {
    // An infinity or NaN anywhere makes the sum non-finite, and s - s is then NaN.
    const float s = min.x + min.y + min.z + max.x + max.y + max.z;
    return s - s == 0.0f;
}

inline WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
    return Capsule(center, center, radius);
}

inline WorldShape WorldShape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
    // Every member written once (a default-constructed copy would be cleared first).
    return WorldShape{Kind::Capsule,  a, b, std::max(radius, 0.0f), (a + b) * 0.5f, glm::mat3(1.0f),
                      glm::vec3(0.0f)};
}

inline Aabb WorldShape::Bounds() const {
    if (kind == Kind::Capsule) {
        const glm::vec3 r(radius);
        return Aabb{glm::min(a, b) - r, glm::max(a, b) + r};
    }
    // Extent along world axis i: sum over local axes of |axis_j[i]| * e_j.
    glm::vec3 ext(0.0f);
    for (int j = 0; j < 3; ++j) ext += glm::abs(axes[j]) * halfExtents[j];
    return Aabb{center - ext, center + ext};
}

// Inline too: overlap searches call these for every candidate.
inline glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

inline float CapsuleDistanceToPoint(const glm::vec3& a, const glm::vec3& b, float radius,
                                    const glm::vec3& p) {
    const glm::vec3 d = p - ClosestPointOnSegment(p, a, b);
    return std::max(std::sqrt(glm::dot(d, d)) - radius, 0.0f);
}

inline float DistanceToPoint(const WorldShape& shape, const glm::vec3& p) {
    if (shape.kind == WorldShape::Kind::Box) return BoxDistanceToPoint(shape, p);
    return CapsuleDistanceToPoint(shape.a, shape.b, shape.radius, p);
}

}  // namespace platform
