// The model of the stance's defence: a leap backwards, then the spear's strikes and return.
#pragma once

#include "actors/abilities/adae/VYR_Adae_Damaging_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C2_Defense_Actor : public VYR_Adae_Damaging_Actor {
  public:
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }
    float _dashSpeed = 10.0f;
    float _stanceDuration = 1.5f;
    float _spearReturnDuration = 0.3f;
};

}  // namespace VYR::Actors::Abilities
