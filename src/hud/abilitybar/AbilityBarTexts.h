// Every text the ability bar writes, in one place, so they can move into localization tables
// as they are. A label names its number: "Cooldown 9 s", "Mana 40"; a zero reads as none
// ("No cooldown", "No mana cost"), which says more to a player than "Cooldown 0 s".
#pragma once

#include <cstdint>
#include <string>

namespace VYR::Hud::AbilityBarTexts {

inline constexpr const char* kNotLearnt = "Abilty Not Learnt Yet";
inline constexpr const char* kDealsDamage = " Dealing damage of value <b>";
inline constexpr const char* kNoDamage = " <b>Doesnt Deal Any Damage";
inline constexpr const char* kNoCooldown = "No cooldown";
inline constexpr const char* kNoManaCost = "No mana cost";

/// "Cooldown 9 s", "Cooldown 1.5 s"; "No cooldown" for 0.
std::string CooldownLabel(float seconds);
/// "Mana 40"; "No mana cost" for 0.
std::string ManaLabel(std::int32_t mana);

}  // namespace VYR::Hud::AbilityBarTexts
