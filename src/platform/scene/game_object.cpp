/*
 * Applies the activity rules of a scene object and drives the early life of its components.
 * SetActive, a new parent and destruction can each change activeInHierarchy_; the change wakes,
 * activates or deactivates the components in list order, then passes down to the child objects.
 * Attach wakes a component at once on an active object; otherwise its first activation does.
 */
#include "platform/scene/game_object.h"

#include "platform/log/assert.h"
#include "platform/scene/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name, std::uint64_t id)
    : world_(&world), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Parent and children hold raw pointers to this transform, so both links are cut here; the
    // orphans also drop world poses computed through it.
    if (Transform* p = transform_.Parent()) std::erase(p->children_, &transform_);
    for (Transform* c : transform_.children_) {
        c->parent_ = nullptr;
        c->Moved();
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // Its destruction has started: the component would never wake and goes with the object.
    VYR_ASSERT(!pendingDestroy_,
               "AddComponent on \"" + name_ + "\", an object that is being destroyed");
    Component& comp = *c;
    comp.owner_ = this;
    components_.push_back(std::move(c));
    lookups_.clear();
    if (!activeInHierarchy_) return;
    comp.awoken_ = true;
    comp.Awake();
    // Awake may have deactivated the object, so its activity is tested again.
    if (comp.enabled_ && activeInHierarchy_) comp.Activate();
}

void GameObject::Detach(const Component& c) {
    std::erase_if(components_, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    lookups_.clear();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool should =
        activeSelf_ && !pendingDestroy_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (should != activeInHierarchy_) ApplyActiveInHierarchy(should);
}

void GameObject::ApplyActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    // Index loops: components may add components or children while being called.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
        Component& c = *components_[i];
        if (active) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && activeInHierarchy_) c.Activate();
        } else {
            c.Deactivate();
            world_->Routines().StopOwnedBy(&c);
        }
    }
    // Iterates over a copy, because callbacks in the children may re-parent and so change the
    // list.
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace platform
