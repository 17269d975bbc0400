/*
 * Ties a collider's enabled state to its slot in the physics world and gives the shape subclasses
 * their world pose. Enabling registers, disabling unregisters, and a shape change in between
 * refreshes the stored snapshot.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

platform::Bounds Collider::Bounds() const {
    // Computed afresh, so it can differ from the box queries use until the next synchronisation.
    const Aabb box = ComputeWorldShape().Bounds();
    return platform::Bounds::FromMinMax(box.min, box.max);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(world()).Register(*this);
}

void Collider::OnDisable() {
    // Looked up without Of, so disabling never adds a physics world.
    if (PhysicsWorld* physics = world().GetService<PhysicsWorld>()) physics->Unregister(*this);
}

void Collider::ShapeChanged() {
    // Nothing is stored while unregistered; Register reads the current shape later.
    if (slot_ < 0) return;
    if (PhysicsWorld* physics = world().GetService<PhysicsWorld>()) physics->Refresh(*this);
}

Collider::Pose Collider::WorldPose() const {
    const Transform& t = transform();
    if (!t.Parent()) return Pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale(), true};
    return Pose{t.Position(), t.Rotation(), t.LossyScale(), false};
}

glm::vec3 Collider::WorldPoint(const Pose& pose, const glm::vec3& local) const {
    if (local == glm::vec3(0.0f)) return pose.position;
    if (pose.root) return pose.position + pose.rotation * (pose.scale * local);
    return transform().TransformPoint(local);  // parents may shear: use the full matrices
}

}  // namespace platform
