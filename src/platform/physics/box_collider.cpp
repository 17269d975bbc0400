/*
 * Builds the world-space oriented box from a local centre and size; the setters have a registered
 * collider re-read at once through ShapeChanged.
 */
#include "platform/physics/box_collider.h"

#include "platform/scene/transform.h"

namespace platform {

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    const Pose pose = WorldPose();
    // Absolute scale keeps a mirrored object's half sizes non-negative: size 2 at scale -3 gives
    // 3.
    const glm::vec3 half = 0.5f * size_ * glm::abs(pose.scale);
    return WorldShape::Box(WorldPoint(pose, center_), pose.rotation, half);
}

}  // namespace platform
