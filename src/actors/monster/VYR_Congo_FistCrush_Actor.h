// The model of the river monster's one ability, Fist Crush: a non-hero ability (one cooldown, no
// levels, no mana) that carries its damage. DefaultTargetingPriority lists the kinds of unit the
// slam hurts, of either side.
#pragma once

#include "actors/abilities/AbilityInterfaces.h"
#include "actors/abilities/VYR_Abs_NPCAbility_Actor.h"

namespace VYR::Actors::Abilities {

class VYR_Congo_FistCrush_Actor : public VYR_Abs_NPCAbility_Actor, public IDamagingAbility {
  public:
    const AbilityDamageList& AbilityDamages() const override { return _abilityDamages; }
    /// Ignores a list equal to the current one (same formula assets and values).
    void SetAbilityDamages(AbilityDamageList damages) override {
        if (SameDamages(damages, _abilityDamages)) return;
        _abilityDamages = std::move(damages);
    }

  private:
    static bool SameDamages(const AbilityDamageList& a, const AbilityDamageList& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].DamageType != b[i].DamageType || a[i].DamagePerLevel != b[i].DamagePerLevel)
                return false;
        return true;
    }

    AbilityDamageList _abilityDamages;
};

}  // namespace VYR::Actors::Abilities
