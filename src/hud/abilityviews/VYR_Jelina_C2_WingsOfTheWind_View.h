// Jelina's Wings of the Wind: "ABILITY_2" and its sound (_audioClips[0] on the view's own sound
// source) at once, the gust (_particles[0]) when the push starts, _pushStartDelay later (a
// physics-step wait, as the push itself), and "DISENGAGE" once _castDuration has elapsed.
#pragma once

#include "actors/abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_C2_WingsOfTheWind_View
    : public VYR_Abs_HeroAbility_View<
          Actors::Abilities::Jelina::VYR_Jelina_C2_WingsOfTheWind_Actor> {
  public:
    void RunView(bool isRunning) override;

  private:
    platform::Routine _CastCoroutine();
    platform::Routine _GustCoroutine(float delay);
};

}  // namespace VYR::Views::Abilities
