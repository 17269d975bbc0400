// The model of one hero ability: its authored description and per-level tables, its level and
// the run-time state of one use. No behaviour: the controller beside it (abilities/) reacts to
// its events; input, AI and other abilities only set its properties.
//
// Setter rules:
//   AbilityUsageState, IsRunning, IsOnCooldown,       change-only: stored first, then the event
//   ShowSubAbilities, ShowOverlayAbility              with the new value
//   CurrentLevel        a different value stores min(MaxLevel, value) and raises OnLevelUp(stored);
//                       so asking twice for the same out-of-range level raises twice
//   IsLaunched, IsCanceled, IsOverlayAbilityLaunched  one-shot: true raises the event, reads true
//                       while the handlers run (a handler setting it again raises nothing) and
//                       false afterwards; false never raises
//   IsInitialized       raises OnInitialize only when it turns true
//   everything else     stored when different, no event (CooldownCountdown and
//                       AbilityCurrentState are polled)
//
// AbilityRange, Cooldown and ManaCost read table[max(CurrentLevel - 1, 0)], so an ability not
// yet learned (level 0) reads its first-level values.
#pragma once

#include <string>
#include <string_view>

#include "actors/abilities/AbilityInterfaces.h"
#include "actors/abilities/SHeroAbilityData.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actors::Abilities {

class VYR_Abs_HeroAbility_Actor : public platform::Component, public virtual IHeroAbility {
  public:
    /// Fills every authored value from `data` and runs the authoring validation; `where` names
    /// the data it came from in the validation's warnings.
    void ApplyAuthoring(const SHeroAbilityData& data, const std::string& where = {});

    /// The authoring validation: every per-level table is fitted to MaxLevel entries, with the
    /// warning naming the table ("CooldownPerLevel can not exceed MaxLevel" ...).
    virtual void OnValidate(const std::string& where = {});

    /// Why a launch now would be refused by the ability's own rule, for the player to read
    /// (empty: nothing of the ability's own stops it; mana, level and cooldown are the cast's
    /// rules and not counted). The ability bar dims the button and refuses the press with it;
    /// the controller refuses the launch alike. Polled: it may change every frame.
    virtual std::string_view LaunchRefusal() const { return {}; }

    // --- IHeroAbility
    const std::string& Icon() const override { return _icon; }
    void SetIcon(std::string icon) override { _icon = std::move(icon); }
    const std::string& AbilityName() const override { return _abilityName; }
    void SetAbilityName(std::string name) override { _abilityName = std::move(name); }
    const std::string& AbilityDescription() const override { return _abilityDescription; }
    void SetAbilityDescription(std::string d) override { _abilityDescription = std::move(d); }
    const std::shared_ptr<const VYR_SO_AbilityInput>& InputButtonType() const override {
        return _inputButtonType;
    }
    VYR_EAbilityDisplay AbilityTargetingDisplayType() const override {
        return _abilityTargetingDisplayType;
    }
    void SetAbilityTargetingDisplayType(VYR_EAbilityDisplay d) override {
        _abilityTargetingDisplayType = d;
    }
    const TargetPriorityList& DefaultTargetingPriority() const override {
        return _defaultTargetingPriority;
    }
    void SetDefaultTargetingPriority(TargetPriorityList p) override {
        _defaultTargetingPriority = std::move(p);
    }
    EHeroAbilityType Type() const override { return _type; }
    void SetType(EHeroAbilityType type) override { _type = type; }
    EAbilityUsageState AbilityUsageState() const override { return _abilityUsageState; }
    void SetAbilityUsageState(EAbilityUsageState state) override;
    platform::Event<EAbilityUsageState>& OnTargetting() override { return _onTargetting; }
    const AbilityTablef& AbilityRangePerLevel() const override { return _abilityRangePerLevel; }
    void SetAbilityRangePerLevel(AbilityTablef t) override { _abilityRangePerLevel = std::move(t); }
    float AbilityRange() const override;
    bool IsMaxLevel() const override { return _currentLevel == _maxLevel; }
    std::int32_t MaxLevel() const override { return _maxLevel; }
    /// Authored.
    void SetMaxLevel(std::int32_t level) { _maxLevel = level; }
    std::int32_t CurrentLevel() const override { return _currentLevel; }
    void SetCurrentLevel(std::int32_t level) override;
    platform::Event<std::int32_t>& OnLevelUp() override { return _onLevelUp; }
    platform::Event<>& OnAbilityLaunched() override { return _onAbilityLaunched; }
    bool IsLaunched() const override { return _isLaunched; }
    void SetIsLaunched(bool value) override;
    platform::Event<bool>& OnIsRunning() override { return _onIsRunning; }
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool value) override;
    bool CanCancelRecall() const override { return _canCancelRecall; }
    void SetCanCancelRecall(bool value) override { _canCancelRecall = value; }
    bool CanCancelOtherAbility() const override { return _canCancelOtherAbility; }
    void SetCanCancelOtherAbility(bool value) override { _canCancelOtherAbility = value; }
    bool IsCancelable() const override { return _isCancelable; }
    void SetIsCancelable(bool value) override { _isCancelable = value; }
    platform::Event<>& OnCancel() override { return _onCancel; }
    bool IsCanceled() const override { return _isCanceled; }
    void SetIsCanceled(bool value) override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool value) override;
    platform::Event<>& OnInitialize() override { return _onInitialize; }
    EAbilityState AbilityCurrentState() const override { return _abilityCurrentState; }
    void SetAbilityCurrentState(EAbilityState state) override { _abilityCurrentState = state; }
    Actor::Hero::VYR_Hero_Actor* HeroActor() const override { return _heroActor.Get(); }
    void SetHeroActor(Actor::Hero::VYR_Hero_Actor* hero) override;
    const AbilityDamageList& IAbilityDamage() const override { return _iAbilityDamage; }
    void SetIAbilityDamage(AbilityDamageList damages) override {
        _iAbilityDamage = std::move(damages);
    }
    bool ShowSubAbilities() const override { return _showSubAbilities; }
    void SetShowSubAbilities(bool value) override;
    platform::Event<bool>& OnShowSubAbilities() override { return _onShowSubAbilities; }
    bool HasSubAbilities() const override { return _hasSubAbilities; }
    bool ShowOverlayAbility() const override { return _showOverlayAbility; }
    void SetShowOverlayAbility(bool value) override;
    platform::Event<bool>& OnShowOverlayAbility() override { return _onShowOverlayAbility; }
    bool HasOverlayAbility() const override { return _hasOverlayAbility; }
    const std::string& OverlayAbilityIcon() const override { return _overlayAbilityIcon; }
    bool IsOverlayAbilityLaunched() const override { return _isOverlayAbilityLaunched; }
    void SetIsOverlayAbilityLaunched(bool value) override;
    platform::Event<>& OnOverlayAbilityLaunched() override { return _onOverlayAbilityLaunched; }

    // --- IAbilityCooldown
    platform::Event<bool>& OnCooldown() override { return _onCooldown; }
    const AbilityTablef& CooldownPerLevel() const override { return _cooldownPerLevel; }
    void SetCooldownPerLevel(AbilityTablef t) override { _cooldownPerLevel = std::move(t); }
    float Cooldown() const override;
    float CooldownCountdown() const override { return _cooldownCountdown; }
    void SetCooldownCountdown(float seconds) override { _cooldownCountdown = seconds; }
    bool IsOnCooldown() const override { return _isOnCooldown; }
    void SetIsOnCooldown(bool value) override;

    // --- IManaCost
    const AbilityTablei& ManaCostPerLevel() const override { return _manaCostPerLevel; }
    void SetManaCostPerLevel(AbilityTablei t) override { _manaCostPerLevel = std::move(t); }
    std::int32_t ManaCost() const override;

    /// The run-time state of the ability (level, use, cooldown, the flags the bar and the
    /// controllers read).
    void HashState(platform::StateHasher& hasher) const override;

  protected:
    std::string _icon;
    std::string _abilityName;
    std::string _abilityDescription;
    std::shared_ptr<const VYR_SO_AbilityInput> _inputButtonType;
    VYR_EAbilityDisplay _abilityTargetingDisplayType = VYR_EAbilityDisplay::None;
    EHeroAbilityType _type = EHeroAbilityType::ACTIVE;
    EAbilityUsageState _abilityUsageState = EAbilityUsageState::WAITING;
    TargetPriorityList _defaultTargetingPriority;
    platform::Ref<Actor::Hero::VYR_Hero_Actor> _heroActor;
    std::int32_t _maxLevel = 1;
    std::int32_t _currentLevel = 0;
    bool _isLaunched = false;
    bool _isRunning = false;
    bool _canCancelRecall = false;
    bool _canCancelOtherAbility = false;
    bool _isCancelable = false;
    bool _isCanceled = false;
    AbilityTablef _abilityRangePerLevel;
    AbilityTablef _cooldownPerLevel;
    float _cooldownCountdown = 0.0f;
    bool _isOnCooldown = false;
    AbilityTablei _manaCostPerLevel;
    bool _isInitialized = false;
    EAbilityState _abilityCurrentState = EAbilityState::USABLE;
    AbilityDamageList _iAbilityDamage;
    bool _showSubAbilities = false;
    bool _hasSubAbilities = false;
    bool _showOverlayAbility = false;
    bool _hasOverlayAbility = false;
    std::string _overlayAbilityIcon;
    bool _isOverlayAbilityLaunched = false;

  private:
    platform::Event<EAbilityUsageState> _onTargetting;
    platform::Event<std::int32_t> _onLevelUp;
    platform::Event<> _onAbilityLaunched;
    platform::Event<bool> _onIsRunning;
    platform::Event<> _onCancel;
    platform::Event<bool> _onCooldown;
    platform::Event<> _onInitialize;
    platform::Event<bool> _onShowSubAbilities;
    platform::Event<bool> _onShowOverlayAbility;
    platform::Event<> _onOverlayAbilityLaunched;
};

}  // namespace VYR::Actors::Abilities
