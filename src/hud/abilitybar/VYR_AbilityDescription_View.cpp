/*
 * Fills the panel's labels from the ability model of the bound button each time the component is
 * enabled. Nothing here listens for later changes, so a level gained while the panel is open
 * appears at the next enable.
 */
#include "hud/abilitybar/VYR_AbilityDescription_View.h"

#include <algorithm>
#include <sstream>

namespace VYR::Hud {

namespace {
void Write(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (platform::ui::Text* t = label.Get()) t->SetText(std::move(text));
}

/// Shortest plain form: 8 → "8", 1.5 → "1.5".
std::string PlainFloat(float value) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros, where std::to_string would give "1.500000";
    // it keeps six significant digits.
    out << value;
    return out.str();
}
}  // namespace

std::string VYR_AbilityDescription_View::DescriptionText(const IHeroAbility& ability) {
    const auto& damages = ability.IAbilityDamage();
    if (!damages.empty() && !damages.front().DamagePerLevel.empty()) {
        const auto& table = damages.front().DamagePerLevel;
        // Levels count from 1 and the table from 0, with both ends clamped: for three entries,
        // levels 0 and 1 read index 0 and level 5 reads index 2.
        const std::size_t index = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(ability.CurrentLevel() - 1, 0)), table.size() - 1);
        return ability.AbilityDescription() + " Dealing damage of value <b>" +
               std::to_string(table[index]);
    }
    return ability.AbilityDescription() + " <b>Doesnt Deal Any Damage";
}

void VYR_AbilityDescription_View::OnEnable() {
    VYR_AbilityButton* button = _abilityButton.Get();
    const IHeroAbility* ability = button ? button->AbilityActorModel() : nullptr;
    if (!ability || ability->Icon().empty()) return;
    Write(_abilityName, ability->AbilityName());
    if (platform::ui::Image* thumbnail = _abilityThumbnail.Get())
        thumbnail->SetSprite(ability->Icon());
    Write(_coolDown, PlainFloat(ability->Cooldown()));
    Write(_manaCost, std::to_string(ability->ManaCost()));
    Write(_abilityDescription, DescriptionText(*ability));
}

}  // namespace VYR::Hud
