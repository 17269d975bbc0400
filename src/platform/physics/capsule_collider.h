// A capsule collider: a cylinder with hemispherical ends, along one local axis.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    /// Radius in local units (>= 0, default 0.5), scaled by the larger absolute scale of the two
    /// axes across the capsule.
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// Full length including both ends, local units (default 2), scaled along the capsule's
    /// axis. A height below twice the radius gives a sphere.
    float Height() const { return height_; }
    void SetHeight(float height);
    /// Local axis the capsule runs along (default Y).
    Direction Axis() const { return axis_; }
    void SetAxis(Direction axis);

    WorldShape ComputeWorldShape() const override;

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction axis_ = Direction::Y;
};

}  // namespace platform
