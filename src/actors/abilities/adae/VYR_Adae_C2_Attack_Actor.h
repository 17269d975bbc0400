// The model of the stance's attack: a dash forward, then a volley of skill shots.
#pragma once

#include "actors/abilities/adae/VYR_Adae_Damaging_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C2_Attack_Actor : public VYR_Adae_Damaging_Actor {
  public:
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }
    float _dashSpeed = 12.0f;
    float _stanceDuration = 0.4f;
    float _projectileTravelDistance = 4.0f;
};

}  // namespace VYR::Actors::Abilities
