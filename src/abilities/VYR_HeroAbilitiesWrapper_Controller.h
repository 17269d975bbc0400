// The hero's ability models, as the AI heroes find them: the kit's abilities in slot order
// (secondary and sub-abilities included), the generic abilities (index 1 is the recall) and
// the auto-attacks (index 0 is the auto-attack). Authored with the hero's object template.
//
// An AI hero has no ability bar to bind its models, and an uninitialized model never runs its
// controller's Initialize. So when an AI hero is set up (this component starts), it initializes
// every model it holds (IsInitialized = true), as the bar does for the player's hero.
#pragma once

#include "core/interfaces/IAbilityUser.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Abilities {

class VYR_HeroAbilitiesWrapper_Controller final : public platform::Component {
  public:
    const HeroAbilityList& HeroAbilities() const { return _heroAbilites; }
    const HeroAbilityList& GenericAbility() const { return _genericAbility; }
    const HeroAbilityList& HeroAutoAttacks() const { return _heroAutoAttacks; }

    // --- authored
    void SetHeroAbilities(HeroAbilityList list) { _heroAbilites = std::move(list); }
    void SetGenericAbility(HeroAbilityList list) { _genericAbility = std::move(list); }
    void SetHeroAutoAttacks(HeroAbilityList list) { _heroAutoAttacks = std::move(list); }
    bool IsAI() const { return _isAI; }
    void SetIsAI(bool isAI) { _isAI = isAI; }

    /// Sets IsInitialized on every model held (each raises OnInitialize once, ever).
    void InitializeAbilities();

  protected:
    void Start() override;

  private:
    HeroAbilityList _heroAbilites;
    HeroAbilityList _genericAbility;
    HeroAbilityList _heroAutoAttacks;
    bool _isAI = false;
};

}  // namespace VYR::Controllers::Abilities
