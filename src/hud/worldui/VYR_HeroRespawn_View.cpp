/*
 * Acts when the alive signal carries true and ignores false. The animator is looked up at each
 * respawn, and nothing happens if there is none.
 */
#include "hud/worldui/VYR_HeroRespawn_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::WorldUI {

void VYR_HeroRespawn_View::EnableView(Actor::ITargettable& modelData) {
    Listen(modelData.OnIsAlive(), [this](bool alive) {
        if (!alive) return;
        if (platform::Animator* animator = HeroAnimator())
            animator->Play(VYR_AnimationsConstants::MovementBlendThree);
    });
}

}  // namespace VYR::Views::WorldUI
