/*
 * Stores each pose relative to the parent and works out world matrix and rotation lazily. A change
 * goes through Moved, which stamps this transform and marks the cached poses below it stale; a
 * later read recomputes them by recursing up the parents. The setters for world values convert
 * into the parent's space first, so they depend on the parent's current pose.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/assert.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

glm::vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

glm::quat Transform::Rotation() const {
    if (rotationStale_) {
        worldRotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        rotationStale_ = false;
    }
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const glm::quat w = glm::normalize(world);
    // Removes the parent's turn from the wanted one: under a parent with yaw 90, a world yaw of
    // 120 is stored as a local yaw of 30.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * w) : w;
    Moved();
}

// A move stamps only the transform that moved, so the newest stamp on the way up decides: own 3,
// parent 7, grandparent 5 gives 7.
std::uint64_t Transform::PoseChangedAt() const {
    std::uint64_t at = changedAt_;
    for (const Transform* p = parent_; p; p = p->parent_) at = std::max(at, p->changedAt_);
    return at;
}

void Transform::Moved() {
    changedAt_ = owner_->world().NextPoseStamp();
    MarkStale();
}

void Transform::MarkStale() {
    // Both flags must be set to stop here: matrix and rotation are refreshed separately, so a
    // descendant may still hold a current rotation under a stale matrix.
    if (worldStale_ && rotationStale_) return;  // and so are all descendants
    worldStale_ = rotationStale_ = true;
    for (Transform* c : children_) c->MarkStale();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const glm::vec3& direction) {
    // Lengths below about 1e-6 give no direction, so LookAt on the object's own position leaves
    // the rotation as it was.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction));
}

void Transform::LookAt(const glm::vec3& worldPoint) {
    SetForward(worldPoint - Position());
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // Self turns the delta but does not scale it: (0, 0, 1) at yaw 90 moves one unit along world
    // +x.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

glm::mat4 Transform::LocalToWorld() const {
    if (worldStale_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldStale_ = false;
    }
    return world_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // A transform under itself would make the hierarchy a loop that every walk up runs around.
    if (!VYR_ASSERT(
            parent != this && !(parent && parent->IsChildOf(*this)),
            "SetParent would make \"" + owner_->Name() + "\" its own ancestor (a parent cycle)"))
        return;
    // Read before relinking, since afterwards the same local values resolve against the new
    // parent. Scale is not compensated: localScale_ stays, so the world size may change even with
    // keepWorld.
    const glm::vec3 p = Position();
    const glm::quat r = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Moved();
    if (keepWorld) {
        SetPosition(p);
        SetRotation(r);
    }
    owner_->RefreshActiveInHierarchy();
}

// Looks at direct children only; the first match in child order wins.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().Name() == childName) return c;
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len2 = glm::dot(forward, forward);
    if (len2 < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / std::sqrt(len2);
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when forward is parallel to up. With the default up, forward (0,
    // 1, 0) then gives right (-1, 0, 0) and up (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up/down
    // Reached when both up and forward lie along z, where the first fallback vanishes too.
    if (glm::dot(r, r) < 1e-12f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat YawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

}  // namespace platform
