/*
 * Loads a hero ability's authored values, answers its per-level numbers and announces its state
 * changes. ApplyAuthoring copies the record straight into the fields, without the setters' events,
 * and then validates the tables. AbilityRange, Cooldown and ManaCost look up the current level on
 * each call, so a level change needs no refresh. The setters that raise events share the Props
 * helpers, apart from level and initialization, which have rules of their own. HashState gathers
 * the run-time part of these fields.
 */
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

#include <algorithm>

#include "actors/abilities/PerLevelTables.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/props/Props.h"
#include "core/utilities/StateHashing.h"

namespace VYR::Actors::Abilities {

void VYR_Abs_HeroAbility_Actor::ApplyAuthoring(const SHeroAbilityData& data,
                                               const std::string& where) {
    _icon = data.Icon;
    _abilityName = data.AbilityName;
    _abilityDescription = data.AbilityDescription;
    _inputButtonType = data.InputButtonType;
    _abilityTargetingDisplayType = data.AbilityTargetingDisplayType;
    _type = data.Type;
    _defaultTargetingPriority = data.DefaultTargetingPriority;
    _maxLevel = data.MaxLevel;
    // Capped like SetCurrentLevel but silent: a record with level 5 and MaxLevel 3 starts at 3
    // with no OnLevelUp.
    _currentLevel = std::min(data.CurrentLevel, data.MaxLevel);
    _canCancelRecall = data.CanCancelRecall;
    _canCancelOtherAbility = data.CanCancelOtherAbility;
    _isCancelable = data.IsCancelable;
    _abilityRangePerLevel = data.AbilityRangePerLevel;
    _cooldownPerLevel = data.CooldownPerLevel;
    _manaCostPerLevel = data.ManaCostPerLevel;
    _hasSubAbilities = data.HasSubAbilities;
    _hasOverlayAbility = data.HasOverlayAbility;
    _overlayAbilityIcon = data.OverlayAbilityIcon;
    // Only some kinds of ability deal damage; the shared load asks whether this one does.
    if (auto* damaging = dynamic_cast<IDamagingAbility*>(this))
        damaging->SetAbilityDamages(data.AbilityDamages);
    else
        _iAbilityDamage = data.AbilityDamages;
    // Must come last: it fits tables to the _maxLevel stored above. The call is virtual, so a
    // damaging model also fits the damage entries it has just received.
    OnValidate(where);
}

void VYR_Abs_HeroAbility_Actor::OnValidate(const std::string& where) {
    // Short tables are padded with zeros, not with their last value: cooldowns {10, 8} under
    // MaxLevel 3 become {10, 8, 0}, so level 3 has no cooldown. A MaxLevel of 0 empties the
    // tables, and the lookups then read 0.
    FitAbilityTables(_abilityRangePerLevel, _cooldownPerLevel, _manaCostPerLevel, _maxLevel, where);
}

void VYR_Abs_HeroAbility_Actor::SetAbilityUsageState(EAbilityUsageState state) {
    Props::ChangeOnly(_abilityUsageState, state, _onTargetting);
}

float VYR_Abs_HeroAbility_Actor::AbilityRange() const {
    return AtLevel(_abilityRangePerLevel, _currentLevel);
}

float VYR_Abs_HeroAbility_Actor::Cooldown() const {
    return AtLevel(_cooldownPerLevel, _currentLevel);
}

std::int32_t VYR_Abs_HeroAbility_Actor::ManaCost() const {
    return AtLevel(_manaCostPerLevel, _currentLevel);
}

void VYR_Abs_HeroAbility_Actor::SetCurrentLevel(std::int32_t level) {
    // Compared with the requested value, so asking again for an out-of-range level raises again.
    if (level == _currentLevel) return;
    // Only the upper end is limited. At level 3 of 3, asking for 5 passes the check above, stores
    // 3 again and raises OnLevelUp(3).
    _currentLevel = std::min(_maxLevel, level);
    _onLevelUp.Raise(_currentLevel);
}

void VYR_Abs_HeroAbility_Actor::SetIsLaunched(bool value) {
    Props::Pulse(_isLaunched, value, _onAbilityLaunched);
}

void VYR_Abs_HeroAbility_Actor::SetIsRunning(bool value) {
    Props::ChangeOnly(_isRunning, value, _onIsRunning);
}

void VYR_Abs_HeroAbility_Actor::SetIsCanceled(bool value) {
    Props::Pulse(_isCanceled, value, _onCancel);
}

void VYR_Abs_HeroAbility_Actor::SetIsInitialized(bool value) {
    if (value == _isInitialized) return;
    // Stored before the event, so handlers already read IsInitialized as true. Going back to false
    // is silent and lets a later true raise it again.
    _isInitialized = value;
    if (value) _onInitialize.Raise();
}

void VYR_Abs_HeroAbility_Actor::SetHeroActor(Actor::Hero::VYR_Hero_Actor* hero) {
    _heroActor = hero;
}

void VYR_Abs_HeroAbility_Actor::SetShowSubAbilities(bool value) {
    Props::ChangeOnly(_showSubAbilities, value, _onShowSubAbilities);
}

void VYR_Abs_HeroAbility_Actor::SetShowOverlayAbility(bool value) {
    Props::ChangeOnly(_showOverlayAbility, value, _onShowOverlayAbility);
}

void VYR_Abs_HeroAbility_Actor::SetIsOverlayAbilityLaunched(bool value) {
    Props::Pulse(_isOverlayAbilityLaunched, value, _onOverlayAbilityLaunched);
}

void VYR_Abs_HeroAbility_Actor::SetIsOnCooldown(bool value) {
    Props::ChangeOnly(_isOnCooldown, value, _onCooldown);
}

// Covers what changes during play, plus MaxLevel; the authored texts, tables and cancel
// permissions are left out, so a difference in those does not show here.
void VYR_Abs_HeroAbility_Actor::HashState(platform::StateHasher& h) const {
    h.Add(static_cast<int>(_abilityUsageState));
    h.Add(static_cast<int>(_abilityCurrentState));
    h.Add(_currentLevel);
    h.Add(_maxLevel);
    for (bool flag : {_isLaunched, _isRunning, _isCanceled, _isOnCooldown, _isInitialized,
                      _showSubAbilities, _showOverlayAbility, _isOverlayAbilityLaunched})
        h.Add(flag);
    // Added beside the IsOnCooldown flag because the countdown is stored separately and changes
    // without an event.
    h.Add(_cooldownCountdown);
    HashUnit(h, _heroActor.Get());
}

}  // namespace VYR::Actors::Abilities
