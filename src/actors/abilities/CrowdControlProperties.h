// The crowd-control properties of an ability model (ICrowdControlAbility): the kind and the
// duration per level, stored as set. A model with a crowd control derives from it beside its
// ability base.
#pragma once

#include <utility>

#include "actors/abilities/AbilityInterfaces.h"
#include "core/types/Enums.h"

namespace VYR::Actors::Abilities {

class CrowdControlProperties : public ICrowdControlAbility {
  public:
    ECrowdControlType CrowdControlType() const override { return _crowdControlType; }
    void SetCrowdControlType(ECrowdControlType type) override { _crowdControlType = type; }
    const AbilityTablef& CrowdControlDurationPerLevel() const override {
        return _crowdControlDurationPerLevel;
    }
    void SetCrowdControlDurationPerLevel(AbilityTablef table) override {
        _crowdControlDurationPerLevel = std::move(table);
    }

    // --- authored
    ECrowdControlType _crowdControlType = ECrowdControlType::STUN;
    AbilityTablef _crowdControlDurationPerLevel;
};

}  // namespace VYR::Actors::Abilities
