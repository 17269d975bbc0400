// Every text the ability bar writes, as entries of the "hud" string table (hud/texts/HudTexts.h;
// English, French, German, Spanish in data/locales). A label names its number: "Cooldown 9 s",
// "Mana 40"; a zero reads as none ("No cooldown", "No mana cost"), which says more to a player
// than "Cooldown 0 s".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VYR::Hud::AbilityBarTexts {

/// A table entry and the values of its "{0}", "{1}" …
struct Entry {
    std::string key;
    std::vector<std::string> arguments;
};

/// "Abilty Not Learnt Yet" in English.
inline constexpr const char* kNotLearnt = "NotLearnt";
/// "{0} Dealing damage of value <b>{1}": the description, then the damage.
inline constexpr const char* kDealsDamage = "DescriptionDealsDamage";
/// "{0} <b>Doesnt Deal Any Damage".
inline constexpr const char* kNoDamage = "DescriptionNoDamage";

/// "Cooldown 9 s", "Cooldown 1.5 s"; "No cooldown" for 0.
Entry CooldownLabel(float seconds);
/// "Mana 40"; "No mana cost" for 0.
Entry ManaLabel(std::int32_t mana);

}  // namespace VYR::Hud::AbilityBarTexts
