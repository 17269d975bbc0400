// Base of Adae's damaging abilities: one list of damage entries (the per-kind tables of the
// generic damaging base are not used by her kit). Dash durations are AbilityRange / dash speed
// (0 without a range), DashSeconds.
#pragma once

#include <string>
#include <utility>

#include "actors/abilities/PerLevelTables.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Adae_Damaging_Actor : public VYR_Abs_HeroAbility_Actor, public IDamagingAbility {
  public:
    void OnValidate(const std::string& where = {}) override {
        VYR_Abs_HeroAbility_Actor::OnValidate(where);
        FitDamagesToMaxLevel(_abilityDamages, _maxLevel, where);
    }
    const AbilityDamageList& AbilityDamages() const override { return _abilityDamages; }
    void SetAbilityDamages(AbilityDamageList damages) override {
        _abilityDamages = std::move(damages);
        _iAbilityDamage = _abilityDamages;
    }

  private:
    AbilityDamageList _abilityDamages;
};

/// Seconds a dash of `range` at `speed` lasts (0 without a range or a speed).
inline float DashSeconds(float range, float speed) {
    return range > 0.0f && speed > 0.0f ? range / speed : 0.0f;
}

}  // namespace VYR::Actors::Abilities
