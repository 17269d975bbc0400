// Adae's stance defence: "ABILITY_2_SUB_2" (a pending "DISENGAGE" cleared first) and the guard's
// effect, _particles[0], while it lasts; Stop: "DISENGAGE" and the effect stopped.
// _shieldBone is authored and not read.
#pragma once

#include "actors/abilities/adae/VYR_Adae_C2_Defense_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"
#include "platform/scene/transform.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C2_Defense_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C2_Defense_Actor> {
  public:
    /// The shield's bone: the figure's shield part.
    platform::Ref<platform::GameObject> _shieldBone;

    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
