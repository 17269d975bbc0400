// Jelina's Wings of the Wind: a push volume growing forward from her that pushes each enemy
// once per cast.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_C2_WingsOfTheWind_Actor : public VYR_Abs_HeroAbility_Actor {
  public:
    /// Seconds; world units; world units per second.
    float _castDuration = 0.5f;
    float _pushStartDelay = 0.1f;
    float _pushExpensionDuration = 0.3f;
    float _pushDistance = 3.0f;
    float _pushSpeed = 12.0f;
};

}  // namespace VYR::Actors::Abilities::Jelina
