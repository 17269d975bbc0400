// A sphere collider.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    /// Radius in local units (>= 0, default 0.5), scaled by the largest absolute component of
    /// the transform's lossy scale.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape ComputeWorldShape() const override;

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace platform
