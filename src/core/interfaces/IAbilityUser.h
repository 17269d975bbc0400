// Something that casts abilities (hero).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "core/interfaces/Forward.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"

/// An authored array of ability models.
using HeroAbilityList =
    std::vector<platform::Ref<VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor>>;

class IAbilityUser {
  public:
    virtual ~IAbilityUser() = default;

    /// The hero's kit of ability models (authored). Silent.
    virtual const HeroAbilityList& HeroAbilities() const = 0;
    virtual void SetHeroAbilities(HeroAbilityList abilities) = 0;
    /// The generic abilities (recall, speed boost; authored). Silent.
    virtual const HeroAbilityList& GenericAbility() const = 0;
    virtual void SetGenericAbility(HeroAbilityList abilities) = 0;
    /// The auto-attack models (authored). Silent.
    virtual const HeroAbilityList& AutoAttacks() const = 0;
    virtual void SetAutoAttacks(HeroAbilityList abilities) = 0;

    /// Aim of the ability being cast on the ground plane (x, z). Hero rule in the hero actor.
    virtual glm::vec2 AbilityLaunchDirection() const = 0;
    virtual void SetAbilityLaunchDirection(glm::vec2 direction) = 0;
    /// Set while an ability runs. Silent.
    virtual bool IsUsingAbility() const = 0;
    virtual void SetIsUsingAbility(bool value) = 0;
    /// The ability used last, or null (stored as a Ref). Silent.
    virtual IHeroAbility* LastUsedAbility() const = 0;
    virtual void SetLastUsedAbility(IHeroAbility* ability) = 0;
    /// Unspent ability points, never below 0 (the hero class adds the setter).
    virtual std::int32_t AbilityPoints() const = 0;
    /// (new value).
    virtual platform::Event<std::int32_t>& OnAbilityPointsChanged() = 0;
};
