// The base of a hero's views: while enabled it holds the hero's component of type T (the
// capability the view reads: ITargettable, IMovable, IAttacker, IExperienceGainer, ...) and hands
// it to EnableView; when disabled it hands the same object to DisableView. Subscriptions made
// through Listen in EnableView end with the view's enabled state. Views never change the model.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::WorldUI {

template <class T>
class VYR_Hero_View : public platform::Component {
  public:
    /// The hero the view shows (scene data). Unset: the hero on the view's own object.
    platform::Ref<Actor::Hero::VYR_Hero_Actor> actorModel;

  protected:
    virtual void EnableView(T& modelData) = 0;
    virtual void DisableView(T& modelData) = 0;

    void OnEnable() override {
        _modelData = nullptr;
        Actor::Hero::VYR_Hero_Actor* hero = Hero();
        if (!hero) return;
        _modelData = platform::Ref<T>(hero->gameObject().template GetComponent<T>());
        if (T* model = _modelData.Get()) EnableView(*model);
    }
    void OnDisable() override {
        if (T* model = _modelData.Get()) DisableView(*model);
    }

    Actor::Hero::VYR_Hero_Actor* Hero() const {
        if (Actor::Hero::VYR_Hero_Actor* hero = actorModel.Get()) return hero;
        return GetComponent<Actor::Hero::VYR_Hero_Actor>();
    }
    /// The hero's animator (its components map's), or null.
    platform::Animator* HeroAnimator() const {
        Actor::Hero::VYR_Hero_Actor* hero = Hero();
        return hero ? hero->ComponentsMap().HeroAnimator.Get() : nullptr;
    }

    platform::Ref<T> _modelData;
};

}  // namespace VYR::Views::WorldUI
