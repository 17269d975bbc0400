/*
 * Switches pose, glow and hum on and off together with no routine; a missing source, clip or
 * effect is skipped without holding up the rest.
 */
#include "hud/abilityviews/VYR_Generic_Recall_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Generic_Recall_View::RunView(bool isRunning) {
    if (isRunning) {
        Engage(VYR_AnimationsConstants::Trigger_Recall);
        PlayParticle(0);
        PlayClip(_audioSource.Get(), 0);
        return;
    }
    Disengage();
    if (platform::AudioSource* source = _audioSource.Get()) source->Stop();
    StopParticle(0, true);
}

}  // namespace VYR::Views::Abilities
