// Jelina's Eye of Paon: the throw ("ABILITY_1", "DISENGAGE" once _castDuration has elapsed) and
// the dash to the eye, which from Initialize on follows the model's OnDash: true →
// "ABILITY_1_SUB_1" (a pending "DISENGAGE" cleared first), false → "DISENGAGE".
#pragma once

#include "actors/abilities/jelina/VYR_Jelina_EyeOfPaon_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_EyeOfPaon_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::Jelina::VYR_Jelina_EyeOfPaon_Actor> {
  public:
    /// Starts following OnDash (until the view is disabled).
    void Initialize() override;
    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
