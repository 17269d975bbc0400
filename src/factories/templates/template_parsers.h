// Readers of the stat records from data files. Each reports every bad field through the
// reader (file, JSON path, expected range) and returns the record with fallbacks for them, so a
// loader sees all problems of a file at once. The limits are listed in docs/content.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/EnumNames.h"
#include "core/types/Enums.h"
#include "factories/templates/SDamageDealerTemplate.h"
#include "factories/templates/SDamageableTemplate.h"
#include "factories/templates/SManaUserTemplate.h"
#include "factories/templates/SO_AttackerTemplate.h"
#include "factories/templates/SO_DamageableTemplate.h"
#include "platform/assets/json_reader.h"

namespace VYR::Factory {

/// A string member naming an enumerator of E exactly (core/types/EnumNames.h); anything else is
/// reported with the list of names and reads as the first enumerator.
template <class E>
E ReadEnum(const platform::JsonReader& reader, std::string_view key) {
    const auto& entries = EnumNames<E>::entries;
    const std::string text = reader.String(key);
    if (auto value = ParseEnum<E>(text)) return *value;
    if (!text.empty()) {
        std::string names;
        for (const auto& [value, name] : entries)
            names += (names.empty() ? "" : ", ") + std::string(name);
        reader.Fail(key, "expected one of " + names + ", got " + platform::QuoteText(text));
    }
    return entries.front().first;
}

/// "NEUTRAL", "HEAVEN" or "HELL".
::Team ReadTeam(const platform::JsonReader& reader, std::string_view key);
/// "Tower", "Minion", "Monster" or "Hero".
VYR_ETargetDescription ReadTargetDescription(const platform::JsonReader& reader,
                                             std::string_view key);

/// Whether a damageable record carries its unit's "Team" (a hero's comes from the match).
enum class ETeamField { Read, Absent };
/// With ETeamField::Absent, Team stays at its default and "Team" is not read.
SDamageableTemplate ParseDamageableTemplate(const platform::JsonReader& reader,
                                            ETeamField team = ETeamField::Read);
SDamageDealerTemplate ParseDamageDealerTemplate(const platform::JsonReader& reader);
/// `requireMana`: the unit uses mana, so MaxMana must be at least 1.
SManaUserTemplate ParseManaUserTemplate(const platform::JsonReader& reader, bool requireMana);
SO_DamageableTemplate ParseSO_DamageableTemplate(const platform::JsonReader& reader);
SO_AttackerTemplate ParseSO_AttackerTemplate(const platform::JsonReader& reader);
/// A non-empty array of target kind names ("Tower", "Minion", "Monster", "Hero").
std::vector<VYR_ETargetDescription> ReadTargetKinds(const platform::JsonReader& reader,
                                                    std::string_view key);

}  // namespace VYR::Factory
