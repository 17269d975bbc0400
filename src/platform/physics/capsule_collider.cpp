/*
 * Reduces a capsule to a world-space segment and a radius, the form the sweeps and distance tests
 * work on. The setters clamp negative sizes to zero and pass the change on through ShapeChanged.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace platform {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Direction axis) {
    axis_ = axis;
    ShapeChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const int k = static_cast<int>(axis_);
    const Pose pose = WorldPose();
    const glm::vec3 s = glm::abs(pose.scale);
    const float radius = radius_ * std::max(s[(k + 1) % 3], s[(k + 2) % 3]);
    // Never below the radius, so a short capsule becomes a sphere with a zero-length segment. With
    // radius 0.5, height 2, axis Y and scale (1, 3, 2), the radius is 1, halfHeight 3, and the
    // segment reaches 2 each way.
    const float halfHeight = std::max(0.5f * height_ * s[k], radius);
    glm::vec3 localAxis(0.0f);
    localAxis[k] = 1.0f;
    const glm::vec3 axis = pose.rotation * localAxis;
    const glm::vec3 c = WorldPoint(pose, center_);
    const glm::vec3 half = axis * (halfHeight - radius);
    return WorldShape::Capsule(c - half, c + half, radius);
}

}  // namespace platform
