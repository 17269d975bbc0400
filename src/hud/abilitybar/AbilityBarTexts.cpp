#include "hud/abilitybar/AbilityBarTexts.h"

#include <sstream>

namespace VYR::Hud::AbilityBarTexts {

namespace {
/// Shortest plain form: 8 -> "8", 1.5 -> "1.5".
std::string PlainFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

std::string CooldownLabel(float seconds) {
    if (seconds <= 0.0f) return kNoCooldown;
    return "Cooldown " + PlainFloat(seconds) + " s";
}

std::string ManaLabel(std::int32_t mana) {
    if (mana <= 0) return kNoManaCost;
    return "Mana " + std::to_string(mana);
}

}  // namespace VYR::Hud::AbilityBarTexts
