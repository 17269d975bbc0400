// The base of a minion's views: fetches the minion's model interface T when enabled (the
// subscriptions made through Listen are released when disabled). Views turn model events into
// animation, hiding and bar colours; they never change the model.
#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Minion {

template <class T>
class VYR_Minion_View : public platform::Component {
  protected:
    void OnEnable() override {
        // The first component of the model kind the view is made for.
        _model = GetComponent<T>();
        if (_model) Subscribe(*_model);
    }
    /// Subscribes to the model's events (through Listen).
    virtual void Subscribe(T& model) = 0;

    platform::Animator* AnimatorOf() const { return GetComponent<platform::Animator>(); }

    T* _model = nullptr;
};

}  // namespace VYR::Views::Minion
