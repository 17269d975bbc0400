// The base of the auto-attack views: the attack's model (actorModel, T) and the animator the
// swing plays on. The minion attack view of the lanes keeps its own base (lanes/views), since no
// game folder may include the HUD.
#pragma once

#include "platform/animation/animator.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::View::Attack {

template <class T>
class VYR_Abs_CombatAutoAttack_View : public platform::Component {
  public:
    /// The sibling model when unset.
    platform::Ref<T> actorModel;
    platform::Ref<platform::Animator> animator;

  protected:
    void Awake() override {
        if (!actorModel) actorModel = platform::Ref<T>(GetComponent<T>());
    }
};

}  // namespace VYR::View::Attack
