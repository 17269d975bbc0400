// The model of Adae's dash strike (C1): a dash of AbilityRange at _dashSpeed that pushes and
// stuns what it hits.
#pragma once

#include <string>

#include "actors/abilities/CrowdControlProperties.h"
#include "actors/abilities/adae/VYR_Adae_Damaging_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C1_Actor : public VYR_Adae_Damaging_Actor, public CrowdControlProperties {
  public:
    void OnValidate(const std::string& where = {}) override;
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }

    // --- authored (world units, world units per second)
    float _pushDistance = 2.0f;
    float _pushSpeed = 10.0f;
    float _dashSpeed = 12.0f;
};

}  // namespace VYR::Actors::Abilities
