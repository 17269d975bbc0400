// Base of the game's controllers: the unit they drive, a sibling model component of type T.
//
// The object template may set the actor explicitly (SetActor); otherwise the controller takes
// the first sibling component of type T when it wakes. Subclasses reach the actor only through
// the capability interfaces T implements; a subclass that wakes on its own calls this Awake
// first.
#pragma once

#include <cstdint>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Controllers {

template <class T>
class VYR_Abs_Actor_Controller : public platform::Component {
  public:
    /// The unit driven (null until set or found, or once it is destroyed).
    T* Actor() const { return _actor.Get(); }
    /// Sets the unit driven; takes effect for listeners at the next enable.
    void SetActor(T* actor) { _actor = platform::Ref<T>(actor); }

    /// Identity number of this controller, grouping its routines.
    std::int64_t Id() const { return InstanceId(); }

  protected:
    void Awake() override {
        if (!_actor) _actor = platform::Ref<T>(GetComponent<T>());
    }

  private:
    platform::Ref<T> _actor;
};

}  // namespace VYR::Controllers
