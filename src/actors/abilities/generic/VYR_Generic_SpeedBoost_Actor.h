// The model of the speed boost every hero has.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Generic_SpeedBoost_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    /// Percent of the hero's current speed added.
    float SpeedBoost() const { return _speedBoost; }
    /// Seconds the bonus lasts.
    float SpeedBoostDuration() const { return _speedBoostDuration; }

    // --- authored
    float _speedBoost = 30.0f;
    float _speedBoostDuration = 4.0f;
};

}  // namespace VYR::Actors::Abilities
