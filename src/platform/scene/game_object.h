// A scene object: name, tag, layer, active flag, transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

class Component;
class World;

namespace detail {
// One address per type: the key of a GetComponent lookup cache entry.
template <class T>
inline constexpr char kLookupKey = 0;
}  // namespace detail

class GameObject : public Referenceable {
  public:
    GameObject(World& world, std::string name, std::uint64_t id);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    std::uint64_t Id() const { return id_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer index 0..31 (queries and volumes filter on a mask of these).
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer & 31; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Marked for destruction (it goes at the end of the current step).
    bool IsDestroyed() const { return pendingDestroy_; }
    /// Scene the object belongs to (see SceneManager); kept objects survive single loads.
    int SceneId() const { return sceneId_; }
    void SetSceneId(int id) { sceneId_ = id; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    /// First component that is (or implements) T, in the order they were added. The first
    /// lookup of a type scans with dynamic casts; the answer is kept per object until its list
    /// of components changes.
    template <class T>
    T* GetComponent() const {
        const void* key = &detail::kLookupKey<T>;
        for (const LookupEntry& e : lookups_)
            if (e.type == key) return static_cast<T*>(e.found);
        T* found = nullptr;
        for (const auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    }
    /// Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    /// Drops a component from the list (it is already destroyed).
    void Detach(const Component& c);
    void RefreshActiveInHierarchy();
    void ApplyActiveInHierarchy(bool active);

    World* world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneId_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    struct LookupEntry {
        const void* type;
        void* found;  // null: no component of that type
    };
    mutable std::vector<LookupEntry> lookups_;  // cleared whenever components_ changes
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* p = GetComponent<T>()) return p;
    for (Transform* child : transform_.Children())
        if (T* p = child->gameObject().GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent())
        if (T* p = t->gameObject().GetComponent<T>()) return p;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
