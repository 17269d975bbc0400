// Jelina's Solar Burst (queen mode): while the beam runs, "ABILITY_1" and its looping sound
// (_audioSource, given _audioClips[1] at Initialize); when it stops, "DISENGAGE" and silence.
#pragma once

#include "actors/abilities/jelina/VYR_Jelina_SolarBurst_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_SolarBurst_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::Jelina::VYR_Jelina_SolarBurst_Actor> {
  public:
    platform::Ref<platform::AudioSource> _audioSource;

    void Initialize() override;
    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
