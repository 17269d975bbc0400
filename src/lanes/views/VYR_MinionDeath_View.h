// A minion's death view: OnIsAlive(false) → trigger "DEAD"; kHideDelay (2 s) later its object
// is deactivated (HideAfterDeath), which hides the minion.
#pragma once

#include "core/constants/VYR_AnimationsConstants.h"
#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Minion_View.h"
#include "platform/animation/animator.h"

namespace VYR::Views::Minion {

class VYR_MinionDeath_View : public VYR_Minion_View<Actor::IFighter> {
  public:
    /// Seconds between the death and the minion being hidden.
    static constexpr float kHideDelay = 2.0f;

    /// Deactivates the view's own object.
    void HideAfterDeath() { gameObject().SetActive(false); }

  protected:
    void Subscribe(Actor::IFighter& model) override {
        Listen(model.OnIsAlive(), [this](bool alive) {
            if (alive) return;
            if (platform::Animator* a = AnimatorOf())
                a->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
            Invoke([this] { HideAfterDeath(); }, kHideDelay);
        });
    }
};

}  // namespace VYR::Views::Minion
