// A second base for views of a hero's component: EnableView(T) and DisableView(T) are called when
// the view is enabled and disabled, with the component of type T taken from the hero. No view
// derives from it today; it stays as the shape for views that follow a hero-wide component
// rather than one ability.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Abilities {

template <class T>
class VYR_Abs_Ability_View : public platform::Component {
  public:
    /// The hero shown; the one on the view's object or above it when unset.
    platform::Ref<Actor::Hero::VYR_Hero_Actor> actorModel;

  protected:
    virtual void EnableView(T& model) = 0;
    virtual void DisableView(T& model) = 0;

    void Awake() override {
        if (!actorModel)
            actorModel = platform::Ref<Actor::Hero::VYR_Hero_Actor>(
                gameObject().GetComponentInParent<Actor::Hero::VYR_Hero_Actor>());
    }
    void OnEnable() override {
        if (T* model = Model()) EnableView(*model);
    }
    void OnDisable() override {
        if (T* model = _modelData.Get()) DisableView(*model);
    }

    T* Model() {
        if (!_modelData)
            if (Actor::Hero::VYR_Hero_Actor* hero = actorModel.Get())
                _modelData = platform::Ref<T>(hero->template GetComponent<T>());
        return _modelData.Get();
    }

    platform::Ref<T> _modelData;
};

}  // namespace VYR::Views::Abilities
