// Base of the collision shapes a scene object can carry (SphereCollider, CapsuleCollider,
// BoxCollider). A collider belongs to its world's PhysicsWorld while it is enabled on an active
// object, on its object's layer; it is either solid (found by queries and sensed by volumes) or
// a trigger volume (also found by queries, and reports the colliders that enter and leave it).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/shape.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace platform {

class Collider;
class PhysicsWorld;

/// A collider held by a trigger volume.
struct TriggerContact {
    std::int64_t id = 0;  // the other collider's InstanceId (contacts are sorted by it)
    Ref<Collider> other;
    bool announced = false;  // its enter notification has gone out
};

class Collider : public Component {
  public:
    bool IsTrigger() const { return isTrigger_; }
    /// Turning a volume into a solid collider drops its contacts without notifications.
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    /// Layers a trigger volume senses (default: all). Takes effect at the next physics step.
    LayerMask TriggerMask() const { return triggerMask_; }
    void SetTriggerMask(LayerMask mask) { triggerMask_ = mask; }
    /// Whether a volume also senses other trigger volumes (default) or only solid colliders. A
    /// volume that only cares about bodies (a projectile) says so: volumes piled on one spot then
    /// cost nothing to each other, instead of a pair test for every two of them each step.
    /// Takes effect at the next physics step.
    bool SensesVolumes() const { return sensesVolumes_; }
    void SetSensesVolumes(bool senses) { sensesVolumes_ = senses; }
    /// The object's layer (0..31); queries and volumes filter on it.
    int Layer() const { return gameObject().Layer(); }

    /// World-space box around the shape at the transform's current pose (also when disabled).
    platform::Bounds Bounds() const;
    /// The shape in world space at the transform's current pose.
    virtual WorldShape ComputeWorldShape() const = 0;

    /// The colliders this volume holds, in InstanceId order (empty unless an enabled trigger).
    const std::vector<TriggerContact>& Contacts() const { return contacts_; }
    /// Registered with the physics world (enabled on an active object).
    bool InPhysicsWorld() const { return slot_ >= 0; }

  protected:
    void OnEnable() final;
    void OnDisable() final;
    /// Subclasses call this when a shape parameter changes, so queries see it before the next
    /// synchronisation of the physics world.
    void ShapeChanged();
    /// The transform's world position, rotation and lossy scale, read once.
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool root;  // no parent: the local values are the world ones
    };
    Pose WorldPose() const;
    /// `local` (object space) in world space.
    glm::vec3 WorldPoint(const Pose& pose, const glm::vec3& local) const;

  private:
    friend class PhysicsWorld;
    int slot_ = -1;  // index in the physics world's body table while registered
    bool isTrigger_ = false;
    LayerMask triggerMask_ = kAllLayers;
    bool sensesVolumes_ = true;
    std::vector<TriggerContact> contacts_;
};

}  // namespace platform
