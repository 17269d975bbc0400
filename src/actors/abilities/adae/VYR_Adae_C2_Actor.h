// The model of Adae's stance (C2), which opens its attack and defence.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C2_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    float _stanceDuration = 1.5f;
};

}  // namespace VYR::Actors::Abilities
