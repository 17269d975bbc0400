// Jelina's Fire of Life: the toggle of her queen mode. While it runs it drains ManaCost every
// second and its fire pulses, healing her side and burning the other.
#pragma once

#include <vector>

#include "actors/abilities/PerLevelTables.h"
#include "actors/abilities/VYR_Abs_HeroAbilityWithDamages_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_FireOfLife_Actor : public VYR_Abs_HeroAbilityWithDamages_Actor {
  public:
    /// Seconds of the transformation (the view's).
    float _castDuration = 1.0f;
    /// Seconds the fire keeps pulsing after the switch-on.
    float _fireDuration = 10.0f;
    /// Seconds the shield stays after a switch-off by the player.
    float _shieldDuration = 3.0f;
    /// Percent of the ally's MaxHitPoint healed per pulse, per level.
    std::vector<float> _healingPercentagePerLevel{5.0f};

    /// Fraction of MaxHitPoint healed per pulse at the current level (0 without a table).
    float HealingPercentage() const {
        return AtLevel(_healingPercentagePerLevel, CurrentLevel()) / 100.0f;
    }
};

}  // namespace VYR::Actors::Abilities::Jelina
