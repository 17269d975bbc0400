/*
 * Ties an animation trigger and one audio source directly to the running state, with no timer, so
 * the stop call is what ends both. Initialize must hand over the clip before RunView first plays
 * it.
 */
#include "hud/abilityviews/VYR_Jelina_SolarBurst_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Jelina_SolarBurst_View::Initialize() {
    if (platform::AudioSource* source = _audioSource.Get(); source && Clip(1))
        source->SetClip(*Clip(1));
}

void VYR_Jelina_SolarBurst_View::RunView(bool isRunning) {
    platform::AudioSource* source = _audioSource.Get();
    if (isRunning) {
        Engage(VYR_AnimationsConstants::Trigger_Ability1);
        if (source) source->Play();
    } else {
        Disengage();
        if (source) source->Stop();
    }
}

}  // namespace VYR::Views::Abilities
