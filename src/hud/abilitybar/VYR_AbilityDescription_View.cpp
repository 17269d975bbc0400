#include "hud/abilitybar/VYR_AbilityDescription_View.h"

#include <algorithm>

#include "hud/abilitybar/AbilityBarTexts.h"

namespace VYR::Hud {

namespace {
void Write(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (platform::ui::Text* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

std::string VYR_AbilityDescription_View::DescriptionText(const IHeroAbility& ability) {
    const auto& damages = ability.IAbilityDamage();
    if (!damages.empty() && !damages.front().DamagePerLevel.empty()) {
        const auto& table = damages.front().DamagePerLevel;
        const std::size_t index = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(ability.CurrentLevel() - 1, 0)), table.size() - 1);
        return ability.AbilityDescription() + AbilityBarTexts::kDealsDamage +
               std::to_string(table[index]);
    }
    return ability.AbilityDescription() + AbilityBarTexts::kNoDamage;
}

void VYR_AbilityDescription_View::OnEnable() {
    VYR_AbilityButton* button = _abilityButton.Get();
    const IHeroAbility* ability = button ? button->AbilityActorModel() : nullptr;
    if (!ability || ability->Icon().empty()) return;
    Write(_abilityName, ability->AbilityName());
    if (platform::ui::Image* thumbnail = _abilityThumbnail.Get())
        thumbnail->SetSprite(ability->Icon());
    Write(_coolDown, AbilityBarTexts::CooldownLabel(ability->Cooldown()));
    Write(_manaCost, AbilityBarTexts::ManaLabel(ability->ManaCost()));
    Write(_abilityDescription, DescriptionText(*ability));
}

}  // namespace VYR::Hud
