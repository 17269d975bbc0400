// Finding and calling pointer event handlers on scene objects.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace platform::ui {

/// Some active, enabled component of `object` implements H.
template <class H>
bool HasHandler(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

/// `start` or its nearest parent that has a handler H; null if none.
template <class H>
GameObject* FindHandlerInParents(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->Parent())
        if (HasHandler<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

/// Calls `fn(H&)` on every active, enabled handler H of `object`. Safe if a handler adds
/// components, deactivates or even destroys the object. Returns whether any was called.
template <class H, class Fn>
bool Execute(GameObject* object, Fn&& fn) {
    const Ref<GameObject> keep(object);
    bool any = false;
    for (std::size_t i = 0;; ++i) {
        GameObject* o = keep.Get();
        if (!o || !o->ActiveInHierarchy() || i >= o->Components().size()) break;
        Component* c = o->Components()[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) {
            fn(*h);
            any = true;
        }
    }
    return any;
}

}  // namespace platform::ui
