// The ability bar: binds its buttons to the abilities of whichever hero is the local player's,
// when the loading data raises OnHeroLoaded (nothing here knows a hero kind).
//
//   HeroAbilities  → the first button of AbilitiesInputs with the ability's slot asset
//   GenericAbility → the first button of SpellInputs with that slot
//   AutoAttacks    → every button of AutoAttacksInputs with that slot
// A bar made after the local hero was announced binds when it starts.
// Slots match by asset identity, not by name. It is the world's ability input object
// (AbilitiesInputsLocator; the bar created last wins): the controllers read and clear
// CurrentAbility through it.
#pragma once

#include <memory>
#include <vector>

#include "factories/hero/SO_LoadingData.h"
#include "hud/abilitybar/VYR_AbilityButton.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class AbilitiesInputsWrapper final : public platform::Component,
                                     public Controllers::Abilities::IAbilitiesInputsWrapper {
  public:
    using ButtonList = std::vector<platform::Ref<VYR_AbilityButton>>;

    // --- authored
    std::shared_ptr<SO_LoadingData> _loadingData;
    ButtonList _abilitiesInputs;
    ButtonList _autoAttacksInputs;
    ButtonList _spellInputs;

    IHeroAbility* CurrentAbility() const override { return _currentAbility.Get(); }
    void SetCurrentAbility(IHeroAbility* ability) override {
        _currentAbility = platform::Ref<IHeroAbility>(ability);
    }
    IHeroAbility* SelectedAbility() const { return _selectedAbility.Get(); }

    /// Shows / hides the first hero-ability button of that slot (the kits' secondary forms);
    /// nothing for a slot no button has.
    void DisplaySecondaryAbility(
        const std::shared_ptr<const VYR_SO_AbilityInput>& inputType) override;
    void HideSecondaryAbility(const std::shared_ptr<const VYR_SO_AbilityInput>& inputType) override;

    /// Binds the buttons to the local player's hero (what OnHeroLoaded runs).
    void BindLocalHero();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    VYR_AbilityButton* FirstButton(const ButtonList& list,
                                   const std::shared_ptr<const VYR_SO_AbilityInput>& slot) const;
    void SetSecondaryActive(const std::shared_ptr<const VYR_SO_AbilityInput>& inputType,
                            bool active);

    platform::Ref<IHeroAbility> _currentAbility;
    platform::Ref<IHeroAbility> _selectedAbility;
};

}  // namespace VYR::Hud
