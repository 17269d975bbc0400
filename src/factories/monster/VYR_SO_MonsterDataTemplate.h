// The river monster's numbers, loaded from data/monster/congo.json. The growth values of the two
// embedded records are authored but never applied: every monster spawns with the same numbers.
#pragma once

#include <cstdint>

#include "factories/templates/SDamageDealerTemplate.h"
#include "factories/templates/SDamageableTemplate.h"
#include "platform/assets/json_reader.h"

namespace VYR::Factory::RiverMonster {

struct VYR_SO_MonsterDataTemplate {
    SDamageableTemplate DamageableTemplate;
    SDamageDealerTemplate DamageDealerTemplate;
    /// No rule reads it: the monster stays in its pit.
    float MovementSpeed = 0.0f;
    /// Paid to the monster's killer.
    std::int32_t DefaultGoldValue = 0;
    std::int32_t DefaultExperienceValue = 0;
};

/// Reads the five fields; every bad one is reported with its JSON path. The monster belongs to
/// neither side, so DamageableTemplate.Team must be "NEUTRAL" and its TargetDescription
/// "Monster".
VYR_SO_MonsterDataTemplate ParseMonsterDataTemplate(const platform::JsonReader& reader);

}  // namespace VYR::Factory::RiverMonster
