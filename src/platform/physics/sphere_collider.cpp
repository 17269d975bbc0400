/*
 * Holds a sphere's local centre and radius, calls ShapeChanged after each set, and derives the
 * world shape from the current pose.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace platform {

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    const Pose pose = WorldPose();
    const glm::vec3 s = glm::abs(pose.scale);
    // A scale of (-3, 1, 2) turns radius 0.5 into 1.5.
    return WorldShape::Sphere(WorldPoint(pose, center_), radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace platform
