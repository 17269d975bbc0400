/*
 * Ties the guard effect to the ability's running state; it is stopped without the clear flag, so
 * particles already emitted are not asked to vanish.
 */
#include "hud/abilityviews/VYR_Adae_C2_Defense_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Adae_C2_Defense_View::RunView(bool isRunning) {
    if (isRunning) {
        Engage(VYR_AnimationsConstants::Trigger_Ability2_Sub2);
        PlayParticle(0);
    } else {
        Disengage();
        StopParticle(0);
    }
}

}  // namespace VYR::Views::Abilities
