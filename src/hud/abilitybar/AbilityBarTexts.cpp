/*
 * Picks the string-table key and arguments for a cooldown or mana label; zero and negative values
 * take an entry without arguments.
 */
#include "hud/abilitybar/AbilityBarTexts.h"

#include "hud/texts/HudTexts.h"

namespace VYR::Hud::AbilityBarTexts {

Entry CooldownLabel(float seconds) {
    if (seconds <= 0.0f) return {"NoCooldown", {}};
    return {"Cooldown", {PlainNumber(seconds)}};
}

Entry ManaLabel(std::int32_t mana) {
    if (mana <= 0) return {"NoManaCost", {}};
    return {"Mana", {std::to_string(mana)}};
}

}  // namespace VYR::Hud::AbilityBarTexts
