// Adae's stance attack: "ABILITY_2_SUB_1" (a pending "DISENGAGE" cleared first), and the
// thrust's effect, _particles[0], played with the sound source on its object. Stop:
// "DISENGAGE".
#pragma once

#include "actors/abilities/adae/VYR_Adae_C2_Attack_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Adae_C2_Attack_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Adae_C2_Attack_Actor> {
  public:
    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
