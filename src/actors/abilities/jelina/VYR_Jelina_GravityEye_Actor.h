// Jelina's Gravity Eye (queen mode): a ball placed at the aimed point that pulls each enemy in
// once during its life.
#pragma once

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_GravityEye_Actor : public VYR_Abs_HeroAbility_Actor, public ICrowdControlAbility {
  public:
    ECrowdControlType CrowdControlType() const override { return _crowdControlType; }
    void SetCrowdControlType(ECrowdControlType type) override { _crowdControlType = type; }
    /// Stored; nothing applies it.
    const AbilityTablef& CrowdControlDurationPerLevel() const override {
        return _crowdControlDurationPerLevel;
    }
    void SetCrowdControlDurationPerLevel(AbilityTablef table) override {
        _crowdControlDurationPerLevel = std::move(table);
    }

    ECrowdControlType _crowdControlType{};
    AbilityTablef _crowdControlDurationPerLevel;
    /// Seconds of the cast, world units per second of the pull, seconds the ball lives.
    float _castDuration = 0.3f;
    float _pullingSpeed = 10.0f;
    float _gravityEyeDuration = 1.5f;
};

}  // namespace VYR::Actors::Abilities::Jelina
