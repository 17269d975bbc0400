// A hero ability whose hits are just its list of damage entries (no per-kind tables): the model
// keeps the list as its AbilityDamages and as what IAbilityDamage reads. Its validation also fits
// each entry's DamagePerLevel to MaxLevel, so a hit never reads past its table.
#pragma once

#include "actors/abilities/PerLevelTables.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Abs_HeroAbilityWithDamages_Actor : public VYR_Abs_HeroAbility_Actor,
                                             public IDamagingAbility {
  public:
    void OnValidate(const std::string& where = {}) override {
        VYR_Abs_HeroAbility_Actor::OnValidate(where);
        FitDamagesToMaxLevel(_abilityDamages, _maxLevel, where);
        _iAbilityDamage = _abilityDamages;
    }

    const AbilityDamageList& AbilityDamages() const override { return _abilityDamages; }
    void SetAbilityDamages(AbilityDamageList damages) override {
        _abilityDamages = std::move(damages);
        _iAbilityDamage = _abilityDamages;
    }

  private:
    AbilityDamageList _abilityDamages;
};

}  // namespace VYR::Actors::Abilities
