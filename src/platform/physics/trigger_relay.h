// Forwards the trigger contacts its object hears to a listener on another object.
//
// A unit's sensing volume usually sits on a child object of its own layer (so volumes can be
// told apart from bodies by mask), while the behaviour that reacts to it lives on the unit's
// object: the relay on the child hands every enter and leave to that behaviour.
#pragma once

#include <type_traits>

#include "platform/physics/trigger_listener.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace platform {

class TriggerRelay : public Component, public ITriggerListener {
  public:
    /// `listener` must be a Component implementing ITriggerListener; null stops forwarding.
    template <class L>
    void ForwardTo(L* listener) {
        static_assert(std::is_base_of_v<Component, L> && std::is_base_of_v<ITriggerListener, L>,
                      "a relay forwards to a trigger-listening component");
        target_ = Ref<Component>(listener);
    }

    void OnTriggerEnter(Collider& other) override {
        if (ITriggerListener* l = Target()) l->OnTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (ITriggerListener* l = Target()) l->OnTriggerExit(other);
    }

  private:
    ITriggerListener* Target() const {
        Component* c = target_.Get();
        return c && c->IsActiveAndEnabled() ? dynamic_cast<ITriggerListener*>(c) : nullptr;
    }
    Ref<Component> target_;
};

}  // namespace platform
