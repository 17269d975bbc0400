// Jelina's Wind of Fire passive: a burn on each target her auto-attack sets on fire. While the
// view is enabled it follows the model's OnBurnTarget: currentTarget = the target's transform,
// and a copy of _particles[0] placed under it, at its origin, plays (and is destroyed once it
// has burned out, the model's ExplosionDuration plus the particles' lifetime).
#pragma once

#include "actors/abilities/jelina/VYR_Jelina_WindOfFire_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_WindOfFire_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Jelina_WindOfFire_Actor> {
  public:
    /// The object of the target burning last.
    platform::Ref<platform::GameObject> currentTarget;

    void RunView(bool isRunning) override;

  protected:
    void OnViewEnabled(Actors::Abilities::VYR_Jelina_WindOfFire_Actor& ability) override;
};

}  // namespace VYR::Views::Abilities
