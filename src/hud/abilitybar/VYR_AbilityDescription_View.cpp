/*
 * Fills the description panel from the ability bound to its button each time the panel is enabled.
 * Cooldown, mana and description go through Write as table entries, while the name is written
 * directly.
 */
#include "hud/abilitybar/VYR_AbilityDescription_View.h"

#include <algorithm>

#include "hud/abilitybar/AbilityBarTexts.h"
#include "hud/texts/HudTexts.h"

namespace VYR::Hud {

namespace {
void Write(const platform::Ref<platform::ui::Text>& label, AbilityBarTexts::Entry entry) {
    if (platform::ui::Text* t = label.Get())
        LocalizeHud(t->gameObject(), std::move(entry.key), std::move(entry.arguments));
}

}  // namespace

AbilityBarTexts::Entry VYR_AbilityDescription_View::DescriptionText(const IHeroAbility& ability) {
    const auto& damages = ability.IAbilityDamage();
    if (!damages.empty() && !damages.front().DamagePerLevel.empty()) {
        const auto& table = damages.front().DamagePerLevel;
        // Level 1 reads entry 0 and level 3 entry 2. The max keeps level 0 at entry 0, and the min
        // holds a level past the table at its last entry: level 5 of a 3-entry table reads index
        // 2. The emptiness check above keeps size() - 1 from wrapping.
        const std::size_t index = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(ability.CurrentLevel() - 1, 0)), table.size() - 1);
        return {AbilityBarTexts::kDealsDamage,
                {ability.AbilityDescription(), std::to_string(table[index])}};
    }
    return {AbilityBarTexts::kNoDamage, {ability.AbilityDescription()}};
}

void VYR_AbilityDescription_View::OnEnable() {
    VYR_AbilityButton* button = _abilityButton.Get();
    const IHeroAbility* ability = button ? button->AbilityActorModel() : nullptr;
    // On this early return the labels keep what they held before.
    if (!ability || ability->Icon().empty()) return;
    WriteText(_abilityName, ability->AbilityName());
    if (platform::ui::Image* thumbnail = _abilityThumbnail.Get())
        thumbnail->SetSprite(ability->Icon());
    Write(_coolDown, AbilityBarTexts::CooldownLabel(ability->Cooldown()));
    Write(_manaCost, AbilityBarTexts::ManaLabel(ability->ManaCost()));
    Write(_abilityDescription, DescriptionText(*ability));
}

}  // namespace VYR::Hud
