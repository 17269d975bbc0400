// Base of the river monster's views: fetches the monster's model through the interface T when
// enabled (or uses the one set), subscribes through Subscribe, and is unsubscribed when disabled.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Views::RiverMonster {

template <class T>
class VYR_RiverMonster_View : public platform::Component {
  public:
    /// The model viewed (null until enabled on an object that has one).
    T* Model() const { return _model.Get(); }
    void SetModel(T* model) { _model = platform::Ref<T>(model); }

  protected:
    /// Subscribes to `model`'s events with Listen (released when the view is disabled).
    virtual void Subscribe(T& model) = 0;

    void OnEnable() override {
        if (!_model) _model = platform::Ref<T>(GetComponent<T>());
        if (T* model = _model.Get()) Subscribe(*model);
    }

  private:
    platform::Ref<T> _model;
};

}  // namespace VYR::Views::RiverMonster
