/*
 * Fires the death trigger when the alive signal carries false; a value of true is left to
 * VYR_HeroRespawn_View, which listens to the same signal.
 */
#include "hud/worldui/VYR_HeroDeath_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::WorldUI {

void VYR_HeroDeath_View::EnableView(Actor::ITargettable& modelData) {
    Listen(modelData.OnIsAlive(), [this](bool alive) {
        if (alive) return;
        if (platform::Animator* animator = HeroAnimator())
            animator->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
    });
}

}  // namespace VYR::Views::WorldUI
