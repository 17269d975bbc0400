// Jelina's Solar Burst (queen mode): a channelled beam, a toggle that ends itself after
// SolarBurstActivationDelay + SolarBurstDuration.
#pragma once

#include <string>

#include "actors/abilities/VYR_Abs_HeroAbilityWithDamages_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_SolarBurst_Actor : public VYR_Abs_HeroAbilityWithDamages_Actor {
  public:
    float SolarBurstActivationDelay() const { return _solarBustActivationDelay; }
    float SolarBurstDuration() const { return _solarBustDuration; }

    /// Seconds from the cast to the beam, and of the beam.
    float _solarBustActivationDelay = 0.5f;
    float _solarBustDuration = 3.0f;
    /// Bound of the damage tics (see the controller).
    float _castDuration = 3.5f;
    /// Button sprite while the toggle runs.
    std::string _solarBurstCancelSprite;
};

}  // namespace VYR::Actors::Abilities::Jelina
