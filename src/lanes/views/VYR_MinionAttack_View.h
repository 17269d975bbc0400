// A minion's attack view: OnAttack(true) → trigger "AUTO_ATTACK".
#pragma once

#include "core/constants/VYR_AnimationsConstants.h"
#include "core/interfaces/ILaneNPC.h"
#include "lanes/views/VYR_Minion_View.h"
#include "platform/animation/animator.h"

namespace VYR::Views::Minion {

class VYR_MinionAttack_View : public VYR_Minion_View<ILaneNPC> {
  protected:
    // Called from the base's OnEnable once a model is found, so each enabling subscribes afresh.
    void Subscribe(ILaneNPC& model) override {
        Listen(model.OnAttack(), [this](bool attacked) {
            if (!attacked) return;
            // The animator is looked up at each attack; without one, the attack simply plays no
            // animation.
            if (platform::Animator* a = AnimatorOf())
                a->SetTrigger(VYR_AnimationsConstants::Trigger_AutoAttack);
        });
    }
};

}  // namespace VYR::Views::Minion
