// The numbers of one minion kind: one asset per kind, loaded from data/minions/<kind>.json.
// The growth values of the two embedded records are authored but never applied: a minion
// always spawns with the template's numbers.
#pragma once

#include <cstdint>

#include "factories/templates/SDamageDealerTemplate.h"
#include "factories/templates/SDamageableTemplate.h"
#include "platform/assets/json_reader.h"

namespace VYR::Factory::Minion {

struct VYR_SO_MinionDataTemplate {
    SDamageableTemplate DamageableTemplate;
    SDamageDealerTemplate DamageDealerTemplate;
    /// No rule reads it: a minion walks at its navigation agent's speed.
    float MovementSpeed = 0.0f;
    /// Paid to the minion's killer.
    std::int32_t DefaultGoldValue = 0;
    std::int32_t DefaultExperienceValue = 0;
};

/// Reads the five fields; every bad one is reported with its JSON path.
VYR_SO_MinionDataTemplate ParseMinionDataTemplate(const platform::JsonReader& reader);

}  // namespace VYR::Factory::Minion
