/*
 * Adds damage to the hero ability model in two forms: four whole-number tables read at the current
 * level, and a list of damage entries. The list is kept twice, as AbilityDamages and as the copy
 * behind IAbilityDamage, and both places that change it refresh the copy.
 */
#include "actors/abilities/VYR_Abs_HeroDamagingAbility_Actor.h"

#include "actors/abilities/PerLevelTables.h"

namespace VYR::Actors::Abilities {

void VYR_Abs_HeroDamagingAbility_Actor::OnValidate(const std::string& where) {
    VYR_Abs_HeroAbility_Actor::OnValidate(where);
    FitToMaxLevel(_baseDamagePerLevel, _maxLevel, "BaseDamagePerLevel can not exceed MaxLevel",
                  where);
    FitToMaxLevel(_physicalDamagePerLevel, _maxLevel,
                  "PhysicalDamagePerLevel can not exceed MaxLevel", where);
    FitToMaxLevel(_magicalDamagePerLevel, _maxLevel,
                  "MagicalDamagePerLevel can not exceed MaxLevel", where);
    FitToMaxLevel(_trueDamagePerLevel, _maxLevel, "TrueDamagePerLevel can not exceed MaxLevel",
                  where);
    // Fit the entries before copying them, so readers of IAbilityDamage also get tables of
    // MaxLevel length.
    FitDamagesToMaxLevel(_abilityDamages, _maxLevel, where);
    _iAbilityDamage = _abilityDamages;
}

// With {80, 120}, level 2 gives 120; an empty table gives 0.
std::int32_t VYR_Abs_HeroDamagingAbility_Actor::BaseDamage() const {
    return AtLevel(_baseDamagePerLevel, _currentLevel);
}
std::int32_t VYR_Abs_HeroDamagingAbility_Actor::PhysicalDamage() const {
    return AtLevel(_physicalDamagePerLevel, _currentLevel);
}
std::int32_t VYR_Abs_HeroDamagingAbility_Actor::MagicalDamage() const {
    return AtLevel(_magicalDamagePerLevel, _currentLevel);
}
std::int32_t VYR_Abs_HeroDamagingAbility_Actor::TrueDamage() const {
    return AtLevel(_trueDamagePerLevel, _currentLevel);
}

void VYR_Abs_HeroDamagingAbility_Actor::SetAbilityDamages(AbilityDamageList damages) {
    _abilityDamages = std::move(damages);
    // Copies from the member because the parameter has been moved from. Entry tables are not
    // fitted here; that waits for OnValidate.
    _iAbilityDamage = _abilityDamages;
}

}  // namespace VYR::Actors::Abilities
