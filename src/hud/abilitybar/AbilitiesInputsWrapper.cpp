/*
 * Connects the local hero's abilities to the on-screen buttons by comparing input slots. Binding
 * is tried at Start and again on each hero-loaded event, so the hero may appear before or after
 * the bar. Until there is a local hero, an attempt does nothing.
 */
#include "hud/abilitybar/AbilitiesInputsWrapper.h"

#include "actors/hero/VYR_Hero_Actor.h"

namespace VYR::Hud {

void AbilitiesInputsWrapper::Awake() {
    Controllers::Abilities::AbilitiesInputsLocator::Register(world(), this);
}

void AbilitiesInputsWrapper::OnEnable() {
    if (_loadingData) Listen(_loadingData->OnHeroLoaded(), [this] { BindLocalHero(); });
}

void AbilitiesInputsWrapper::Start() {
    BindLocalHero();
}

// Slots match by pointer identity, not by content, and a null slot is refused because it would
// equal that of a button with no slot.
VYR_AbilityButton* AbilitiesInputsWrapper::FirstButton(
    const ButtonList& list, const std::shared_ptr<const VYR_SO_AbilityInput>& slot) const {
    if (!slot) return nullptr;
    for (const auto& ref : list)
        if (VYR_AbilityButton* button = ref.Get(); button && button->InputType() == slot)
            return button;
    return nullptr;
}

void AbilitiesInputsWrapper::BindLocalHero() {
    Actor::Hero::VYR_Hero_Actor* hero = _loadingData ? _loadingData->LocalPlayerActor() : nullptr;
    if (!hero) return;
    const auto bindFirst = [this](const HeroAbilityList& abilities, const ButtonList& buttons) {
        for (const auto& ability : abilities)
            if (auto* model = ability.Get())
                if (VYR_AbilityButton* button = FirstButton(buttons, model->InputButtonType())) {
                    // The mark is set first so that it is in place when InitAbility runs.
                    button->SetMarksCurrentAbility(true);
                    button->InitAbility(model);
                }
    };
    bindFirst(hero->HeroAbilities(), _abilitiesInputs);
    bindFirst(hero->GenericAbility(), _spellInputs);
    // Auto-attacks go to every button with a matching slot, not just the first, and do not set the
    // mark.
    for (const auto& ability : hero->AutoAttacks()) {
        auto* model = ability.Get();
        if (!model || !model->InputButtonType()) continue;
        for (const auto& ref : _autoAttacksInputs)
            if (VYR_AbilityButton* button = ref.Get();
                button && button->InputType() == model->InputButtonType())
                button->InitAbility(model);
    }
}

// Searches only the ability buttons, so spell and auto-attack buttons are not shown or hidden
// here.
void AbilitiesInputsWrapper::SetSecondaryActive(
    const std::shared_ptr<const VYR_SO_AbilityInput>& inputType, bool active) {
    if (VYR_AbilityButton* button = FirstButton(_abilitiesInputs, inputType))
        button->gameObject().SetActive(active);
}

void AbilitiesInputsWrapper::DisplaySecondaryAbility(
    const std::shared_ptr<const VYR_SO_AbilityInput>& inputType) {
    SetSecondaryActive(inputType, true);
}

void AbilitiesInputsWrapper::HideSecondaryAbility(
    const std::shared_ptr<const VYR_SO_AbilityInput>& inputType) {
    SetSecondaryActive(inputType, false);
}

}  // namespace VYR::Hud
