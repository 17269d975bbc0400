// Jelina's Wind of Fire passive: her auto-attack names a target hit MaxStackCount times
// (TargetToBurn) and an explosion burns it and the enemies around it.
//
//   TargetToBurn   set to a target: stored, OnBurnTarget(target) raised, cleared again; setting
//                  it to none raises nothing
#pragma once

#include <cstdint>

#include "actors/abilities/VYR_Abs_HeroDamagingAbility_Actor.h"
#include "core/interfaces/ITargettable.h"
#include "platform/refs/ref.h"

namespace VYR::Actors::Abilities::Jelina {

class VYR_Jelina_WindOfFire_Actor : public VYR_Abs_HeroDamagingAbility_Actor {
  public:
    Actor::ITargettable* TargetToBurn() const { return _targetToBurn.Get(); }
    void SetTargetToBurn(Actor::ITargettable* target) {
        if (!target) {
            _targetToBurn = nullptr;
            return;
        }
        _targetToBurn = target;
        _onBurnTarget.Raise(target);
        _targetToBurn = nullptr;
    }
    /// (target).
    platform::Event<Actor::ITargettable*>& OnBurnTarget() { return _onBurnTarget; }

    /// Read by her auto-attack: seconds before a target's stacks are forgotten, and the stacks
    /// that burn it.
    std::int32_t TimeToRemoveFromTracked = 10;
    std::int32_t MaxStackCount = 3;
    /// Seconds; no behaviour reads it.
    std::int32_t ExplosionDuration = 1;

  private:
    platform::Ref<Actor::ITargettable> _targetToBurn;
    platform::Event<Actor::ITargettable*> _onBurnTarget;
};

}  // namespace VYR::Actors::Abilities::Jelina
