// The speed boost every hero has shows nothing of its own: the faster run is the movement
// view's "SPEED".
#pragma once

#include "actors/abilities/generic/VYR_Generic_SpeedBoost_Actor.h"
#include "hud/abilityviews/VYR_Abs_HeroAbility_View.h"

namespace VYR::Views::Abilities {

class VYR_Generic_SpeedBoost_View
    : public VYR_Abs_HeroAbility_View<Actors::Abilities::VYR_Generic_SpeedBoost_Actor> {
  public:
    void RunView(bool) override {}
};

}  // namespace VYR::Views::Abilities
