// Jelina's Gravity Eye (queen mode): a ball placed at the aimed point that pulls each enemy in
// once during its life.
#pragma once

#include "actors/abilities/CrowdControlProperties.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

/// Its crowd control is stored; nothing applies the duration.
class VYR_Jelina_GravityEye_Actor : public VYR_Abs_HeroAbility_Actor,
                                    public CrowdControlProperties {
  public:
    /// Seconds of the cast, world units per second of the pull, seconds the ball lives.
    float _castDuration = 0.3f;
    float _pullingSpeed = 10.0f;
    float _gravityEyeDuration = 1.5f;
};

}  // namespace VYR::Actors::Abilities::Jelina
