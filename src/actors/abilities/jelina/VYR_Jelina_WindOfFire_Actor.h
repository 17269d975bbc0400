// Jelina's Wind of Fire passive: the model her auto-attack feeds. Three hits on the same hero or
// monster, each within TimeToRemoveFromTracked seconds of the last, burn it: the auto-attack
// sets TargetToBurn, which raises OnBurnTarget(target) and reads none again right after.
#pragma once

#include <cstdint>

#include "actors/abilities/VYR_Abs_HeroAbilityWithDamages_Actor.h"
#include "core/interfaces/ITargettable.h"

namespace VYR::Actors::Abilities {

class VYR_Jelina_WindOfFire_Actor : public VYR_Abs_HeroAbilityWithDamages_Actor {
  public:
    // --- authored
    std::int32_t TimeToRemoveFromTracked = 10;  ///< whole seconds
    std::int32_t MaxStackCount = 3;
    std::int32_t ExplosionDuration = 1;

    Actor::ITargettable* TargetToBurn() const { return _targetToBurn.Get(); }
    /// A target is stored, announced, and cleared again; none raises nothing.
    void SetTargetToBurn(Actor::ITargettable* target) {
        if (!target) return;
        _targetToBurn = platform::Ref<Actor::ITargettable>(target);
        _onBurnTarget.Raise(target);
        _targetToBurn = nullptr;
    }
    platform::Event<Actor::ITargettable*>& OnBurnTarget() { return _onBurnTarget; }

  private:
    platform::Ref<Actor::ITargettable> _targetToBurn;
    platform::Event<Actor::ITargettable*> _onBurnTarget;
};

}  // namespace VYR::Actors::Abilities
