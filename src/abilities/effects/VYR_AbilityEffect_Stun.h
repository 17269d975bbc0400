// Stun data: the duration a stunning ability carries. Applying it is not part of the game (the
// river monster reacts to its own IsStun instead).
#pragma once

#include "abilities/effects/VYR_Abs_SO_AbilityEffect.h"
#include "platform/log/assert.h"

namespace VYR::Controllers::Abilities {

class VYR_AbilityEffect_Stun : public VYR_Abs_SO_AbilityEffect {
  public:
    int StunDuration = 0;

    void InitializeEffect(int duration) override { StunDuration = duration; }
    void ApplyEffect() override {
        VYR_ASSERT(false, "VYR_AbilityEffect_Stun::ApplyEffect is not implemented");
    }
    using VYR_Abs_SO_AbilityEffect::ApplyEffect;
};

}  // namespace VYR::Controllers::Abilities
