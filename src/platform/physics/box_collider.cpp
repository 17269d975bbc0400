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
    const glm::vec3 half = 0.5f * size_ * glm::abs(transform().LossyScale());
    return WorldShape::Box(WorldPoint(center_), transform().Rotation(), half);
}

}  // namespace platform
