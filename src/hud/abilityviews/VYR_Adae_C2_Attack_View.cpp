/*
 * Handles the stance attack directly in RunView, with no routine. Stopping only disengages the
 * animator; the thrust effect and its sound are not cut short.
 */
#include "hud/abilityviews/VYR_Adae_C2_Attack_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Adae_C2_Attack_View::RunView(bool isRunning) {
    if (!isRunning) {
        Disengage();
        return;
    }
    Engage(VYR_AnimationsConstants::Trigger_Ability2_Sub1);
    if (platform::ParticleEmitter* thrust = Particle(0)) {
        thrust->Play(true);
        if (auto* sound = thrust->GetComponent<platform::AudioSource>()) sound->Play();
    }
}

}  // namespace VYR::Views::Abilities
