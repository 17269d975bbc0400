// The capability interfaces of abilities. Controllers, input, AI and views reach an ability
// model only through these.
//
// Property events follow the model's rules (see VYR_Abs_HeroAbility_Actor): change-only for
// states, the level clamp for CurrentLevel, one-shot pulses for the requests (IsLaunched,
// IsCanceled, IsOverlayAbilityLaunched), IsInitialized raising once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/abilities/AbilityDamage.h"
#include "actors/abilities/AbilityEnums.h"
#include "actors/abilities/VYR_SO_AbilityInput.h"
#include "core/types/Enums.h"
#include "platform/events/event.h"

namespace VYR::Actor::Hero {
class VYR_Hero_Actor;
}

using AbilityTablef = std::vector<float>;
using AbilityTablei = std::vector<std::int32_t>;
using TargetPriorityList = std::vector<VYR_ETargetDescription>;

// Cooldown state comes in two parts, a flag and a countdown. The hero model does not link them, so
// whoever runs the cooldown has to keep both in step.
class IAbilityCooldown {
  public:
    virtual ~IAbilityCooldown() = default;
    /// (new value).
    virtual platform::Event<bool>& OnCooldown() = 0;
    /// Seconds per level.
    virtual const AbilityTablef& CooldownPerLevel() const = 0;
    // Replaces the whole table. The hero model stores it as given and fits its length to MaxLevel
    // only in OnValidate; until then a level past the end reads the last entry.
    virtual void SetCooldownPerLevel(AbilityTablef table) = 0;
    /// Seconds at the current level.
    virtual float Cooldown() const = 0;
    /// Seconds of cooldown left; no event.
    virtual float CooldownCountdown() const = 0;
    // In the hero model this only stores the number: reaching 0 does not clear IsOnCooldown, and a
    // positive value does not set it.
    virtual void SetCooldownCountdown(float seconds) = 0;
    virtual bool IsOnCooldown() const = 0;
    // The countdown is left as it was, so a caller starting a cooldown sets the seconds
    // separately. Handlers of OnCooldown see whatever countdown is stored at that moment.
    virtual void SetIsOnCooldown(bool value) = 0;
};

// Reports what a cast costs; nothing in this interface checks or spends the hero's mana.
class IManaCost {
  public:
    virtual ~IManaCost() = default;
    virtual const AbilityTablei& ManaCostPerLevel() const = 0;
    // With {40, 50} the hero model's ManaCost() is 50 at level 2, and 40 at both level 1 and level
    // 0.
    virtual void SetManaCostPerLevel(AbilityTablei table) = 0;
    /// Mana at the current level.
    virtual std::int32_t ManaCost() const = 0;
};

// Both bases are virtual so that a class reaching IAbilityCooldown or IManaCost by more than one
// path still holds a single copy of each, and converting to them stays unambiguous.
class IHeroAbility : public virtual IAbilityCooldown, public virtual IManaCost {
  public:
    virtual const std::string& Icon() const = 0;
    virtual void SetIcon(std::string icon) = 0;
    virtual const std::string& AbilityName() const = 0;
    virtual void SetAbilityName(std::string name) = 0;
    virtual const std::string& AbilityDescription() const = 0;
    virtual void SetAbilityDescription(std::string description) = 0;
    // There is no setter here; the hero model takes the slot from its authored data. Slots match
    // by asset identity, so a separately made asset with the same InputName would not match.
    virtual const std::shared_ptr<const VYR_SO_AbilityInput>& InputButtonType() const = 0;
    virtual VYR_EAbilityDisplay AbilityTargetingDisplayType() const = 0;
    virtual void SetAbilityTargetingDisplayType(VYR_EAbilityDisplay display) = 0;
    virtual const TargetPriorityList& DefaultTargetingPriority() const = 0;
    virtual void SetDefaultTargetingPriority(TargetPriorityList priority) = 0;
    virtual EHeroAbilityType Type() const = 0;
    virtual void SetType(EHeroAbilityType type) = 0;
    virtual EAbilityUsageState AbilityUsageState() const = 0;
    virtual void SetAbilityUsageState(EAbilityUsageState state) = 0;
    /// (new state).
    virtual platform::Event<EAbilityUsageState>& OnTargetting() = 0;
    virtual const AbilityTablef& AbilityRangePerLevel() const = 0;
    virtual void SetAbilityRangePerLevel(AbilityTablef table) = 0;
    /// World units at the current level.
    virtual float AbilityRange() const = 0;
    // The hero model tests for equality, which relies on SetCurrentLevel capping the stored level
    // at MaxLevel.
    virtual bool IsMaxLevel() const = 0;
    virtual std::int32_t MaxLevel() const = 0;
    /// 0: not learned. Stores min(MaxLevel, value) when value differs from the stored level.
    virtual std::int32_t CurrentLevel() const = 0;
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    /// (stored level).
    virtual platform::Event<std::int32_t>& OnLevelUp() = 0;
    // Carries no argument, so a handler must already know which ability it subscribed to.
    virtual platform::Event<>& OnAbilityLaunched() = 0;
    virtual bool IsLaunched() const = 0;
    // The flag is back to false when the call returns, so code that polls IsLaunched afterwards
    // misses the request; react through OnAbilityLaunched instead.
    virtual void SetIsLaunched(bool value) = 0;
    /// (new value).
    virtual platform::Event<bool>& OnIsRunning() = 0;
    virtual bool IsRunning() const = 0;
    // Unlike the launch request this is a lasting state: it stays true until someone sets it back,
    // and OnIsRunning reports both edges.
    virtual void SetIsRunning(bool value) = 0;
    virtual bool CanCancelRecall() const = 0;
    virtual void SetCanCancelRecall(bool value) = 0;
    virtual bool CanCancelOtherAbility() const = 0;
    virtual void SetCanCancelOtherAbility(bool value) = 0;
    // Descriptive only: the hero model's SetIsCanceled does not consult it, so the caller has to
    // check it before asking for a cancel.
    virtual bool IsCancelable() const = 0;
    virtual void SetIsCancelable(bool value) = 0;
    virtual platform::Event<>& OnCancel() = 0;
    virtual bool IsCanceled() const = 0;
    virtual void SetIsCanceled(bool value) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool value) = 0;
    virtual platform::Event<>& OnInitialize() = 0;
    /// No event; readers poll it.
    virtual EAbilityState AbilityCurrentState() const = 0;
    // The hero model does not derive this from the cooldown flag or from IsRunning, so whoever
    // drives the cast must set it at both ends.
    virtual void SetAbilityCurrentState(EAbilityState state) = 0;
    /// The owning hero (null once it is destroyed).
    virtual VYR::Actor::Hero::VYR_Hero_Actor* HeroActor() const = 0;
    virtual void SetHeroActor(VYR::Actor::Hero::VYR_Hero_Actor* hero) = 0;
    /// The ability's damage entries, for readers that do not know the concrete model.
    virtual const VYR::Actors::Abilities::AbilityDamageList& IAbilityDamage() const = 0;
    // Replaces only the list generic readers see. In a model that also keeps AbilityDamages, that
    // list is unchanged, and its next SetAbilityDamages or OnValidate overwrites what was set
    // here.
    virtual void SetIAbilityDamage(VYR::Actors::Abilities::AbilityDamageList damages) = 0;
    virtual bool ShowSubAbilities() const = 0;
    virtual void SetShowSubAbilities(bool value) = 0;
    virtual platform::Event<bool>& OnShowSubAbilities() = 0;
    // Fixed by the authored data. SetShowSubAbilities does not look at it in the hero model, so
    // callers test it before showing anything.
    virtual bool HasSubAbilities() const = 0;
    virtual bool ShowOverlayAbility() const = 0;
    virtual void SetShowOverlayAbility(bool value) = 0;
    virtual platform::Event<bool>& OnShowOverlayAbility() = 0;
    virtual bool HasOverlayAbility() const = 0;
    virtual const std::string& OverlayAbilityIcon() const = 0;
    virtual bool IsOverlayAbilityLaunched() const = 0;
    // Has its own flag and event, apart from IsLaunched, so launching the overlay does not raise
    // OnAbilityLaunched.
    virtual void SetIsOverlayAbilityLaunched(bool value) = 0;
    virtual platform::Event<>& OnOverlayAbilityLaunched() = 0;
};

// Kept apart from IHeroAbility so that only models with their own damage list implement it. The
// hero model finds it with a dynamic_cast on itself while taking in authored data.
class IDamagingAbility {
  public:
    virtual ~IDamagingAbility() = default;
    virtual const VYR::Actors::Abilities::AbilityDamageList& AbilityDamages() const = 0;
    // The hero models also copy the list into what IAbilityDamage returns, so both readers see the
    // same entries.
    virtual void SetAbilityDamages(VYR::Actors::Abilities::AbilityDamageList damages) = 0;
};

// One effect type serves all levels; only its duration grows with the level.
class ICrowdControlAbility {
  public:
    virtual ~ICrowdControlAbility() = default;
    virtual ECrowdControlType CrowdControlType() const = 0;
    virtual void SetCrowdControlType(ECrowdControlType type) = 0;
    /// Seconds per level.
    virtual const AbilityTablef& CrowdControlDurationPerLevel() const = 0;
    // There is no getter for the duration at the current level, so a reader needs the ability's
    // level as well as this table.
    virtual void SetCrowdControlDurationPerLevel(AbilityTablef table) = 0;
};

// Does not derive from IHeroAbility: it has no levels, mana cost, input slot or cancel request,
// and its range and cooldown are single values instead of tables.
class INPCAbility {
  public:
    virtual ~INPCAbility() = default;
    virtual const std::string& AbilityName() const = 0;
    virtual void SetAbilityName(std::string name) = 0;
    virtual const std::string& AbilityDescription() const = 0;
    virtual void SetAbilityDescription(std::string description) = 0;
    /// World units (one value for all levels).
    virtual float AbilityRange() const = 0;
    virtual void SetAbilityRange(float range) = 0;
    virtual const std::string& Icon() const = 0;
    virtual void SetIcon(std::string icon) = 0;
    virtual platform::Event<>& OnAbilityLaunched() = 0;
    virtual bool IsLaunched() const = 0;
    virtual void SetIsLaunched(bool value) = 0;
    /// Plain stored value, no event.
    virtual bool IsRunning() const = 0;
    virtual void SetIsRunning(bool value) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetIsInitialized(bool value) = 0;
    virtual platform::Event<>& OnInitialize() = 0;
    virtual EAbilityState AbilityCurrentState() const = 0;
    virtual void SetAbilityCurrentState(EAbilityState state) = 0;
    // The flag is passed along, so one handler can tell the start of a cooldown from its end.
    virtual platform::Event<bool>& OnCooldown() = 0;
    /// Seconds.
    virtual float Cooldown() const = 0;
    virtual float CooldownCountdown() const = 0;
    virtual void SetCooldownCountdown(float seconds) = 0;
    virtual bool IsOnCooldown() const = 0;
    virtual void SetIsOnCooldown(bool value) = 0;
};
