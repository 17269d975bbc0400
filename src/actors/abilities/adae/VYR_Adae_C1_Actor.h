// The model of Adae's dash strike (C1): a dash of AbilityRange at _dashSpeed that pushes and
// stuns what it hits.
#pragma once

#include <string>
#include <utility>

#include "actors/abilities/adae/VYR_Adae_Damaging_Actor.h"
#include "core/types/Enums.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_C1_Actor : public VYR_Adae_Damaging_Actor, public ICrowdControlAbility {
  public:
    void OnValidate(const std::string& where = {}) override;
    float DashDuration() const { return DashSeconds(AbilityRange(), _dashSpeed); }

    ECrowdControlType CrowdControlType() const override { return _crowdControlType; }
    void SetCrowdControlType(ECrowdControlType type) override { _crowdControlType = type; }
    const AbilityTablef& CrowdControlDurationPerLevel() const override {
        return _crowdControlDurationPerLevel;
    }
    void SetCrowdControlDurationPerLevel(AbilityTablef table) override {
        _crowdControlDurationPerLevel = std::move(table);
    }

    // --- authored (world units, world units per second)
    ECrowdControlType _crowdControlType = ECrowdControlType::STUN;
    AbilityTablef _crowdControlDurationPerLevel;
    float _pushDistance = 2.0f;
    float _pushSpeed = 10.0f;
    float _dashSpeed = 12.0f;
};

}  // namespace VYR::Actors::Abilities
