// An oriented box collider.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    /// Centre in the object's local space.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    /// Full size along the local axes, local units (default 1, 1, 1); scaled per axis by the
    /// transform's lossy scale and turned by its rotation.
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

    WorldShape ComputeWorldShape() const override;

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace platform
