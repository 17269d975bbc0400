// Position, rotation and scale of a scene object, relative to its parent.
//
// World axes: +y up, +z forward, +x right (a yaw of +90 degrees turns +z into +x).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Moved();
    }
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        Moved();
    }
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Moved();
    }
    /// Product of the scales up the hierarchy (rotations ignored).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    /// Turns the object so that its forward axis points along `direction` (ignored if zero).
    void SetForward(const glm::vec3& direction);
    void LookAt(const glm::vec3& worldPoint);

    void Translate(const glm::vec3& delta, Space space = Space::Self);

    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    Transform* Parent() const { return parent_; }
    /// Re-parents; keeps the world position and rotation when `keepWorld`.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& other) const;

    /// When the world pose last changed (this transform's local pose or scale, an ancestor's, or
    /// the parent), on its world's pose clock (World::PoseClock): a reader that keeps a copy of
    /// the pose taken at clock c need not read again while PoseChangedAt() <= c.
    std::uint64_t PoseChangedAt() const;

  private:
    friend class GameObject;
    /// The local pose or the parent changed: the kept world pose of this transform and of every
    /// descendant is out of date.
    void Moved();
    void MarkStale();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world matrix and rotation, computed on first use after a change (the same arithmetic
    // as computing them every time, so the same bits). A transform whose world pose is current
    // has current ancestors.
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldStale_ = true;
    mutable bool rotationStale_ = true;
    std::uint64_t changedAt_ = 0;  // of the local pose or the parent
};

/// Rotation whose forward axis is `forward` and whose up axis is as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
/// Rotation of `degrees` about the world up axis.
glm::quat YawRotation(float degrees);

}  // namespace platform
