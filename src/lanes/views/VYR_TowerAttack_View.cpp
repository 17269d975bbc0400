/*
 * Turns a tower's attack event into its animation trigger; a false event or a missing animator
 * leaves the animation untouched.
 */
#include "lanes/views/VYR_TowerAttack_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Tower {

void VYR_TowerAttack_View::Subscribe(ILaneNPC& model) {
    Listen(model.OnAttack(), [this](bool attacked) {
        if (!attacked) return;
        if (platform::Animator* a = AnimatorOf())
            a->SetTrigger(VYR_AnimationsConstants::Trigger_AutoAttack);
    });
}

}  // namespace VYR::Views::Tower
