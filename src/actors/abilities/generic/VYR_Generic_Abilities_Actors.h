// The models of the two abilities every hero has besides its kit: the recall (nothing added;
// its first cooldown entry is set to the channel's length when it is initialized, so the
// countdown shows the channel's progress) and the speed boost.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Generic_Recall_Actor : public VYR_Abs_HeroAbility_Actor {};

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
