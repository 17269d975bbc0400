// Adae's dash strike. In the physics step, as the dash moves her: "ABILITY_1" (a pending
// "DISENGAGE" cleared first), the dash sound (_audioClips[0], a one-shot on the view's own
// source, so that _audioSource keeps the arrival clip Initialize gave it), and a copy of
// _particles[0] (the dust kicked up) at her feet that emits one particle and goes after 1 s.
// Once DashDuration has passed, _particles[0] is put under her, turned (90, 0, 0), and the
// arrival, _particles[1] with the sound source on its object, plays. Stop: "DISENGAGE" and
// _audioSource stopped. _dashParticleOffset is authored and not read.
#pragma once

#include <glm/glm.hpp>

#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C1_View : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C1_Actor> {
  public:
    glm::vec3 _dashParticleOffset{0.0f};
    /// Given _audioClips[1] at Initialize.
    platform::Ref<platform::AudioSource> _audioSource;

    void Initialize() override;
    void RunView(bool isRunning) override;

  private:
    platform::Routine _DashCoroutine();
};

}  // namespace VYR::Views::Abilities
