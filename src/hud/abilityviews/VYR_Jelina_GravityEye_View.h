// Jelina's Gravity Eye (queen mode): "ABILITY_2", and "DISENGAGE" once _castDuration has
// elapsed. The ball itself is drawn by the ability's own object.
#pragma once

#include "actors/abilities/jelina/VYR_Jelina_GravityEye_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Jelina_GravityEye_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::Jelina::VYR_Jelina_GravityEye_Actor> {
  public:
    void RunView(bool isRunning) override;
};

}  // namespace VYR::Views::Abilities
