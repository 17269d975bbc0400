// The heroes' auto-attacks (data/abilities/autoattacks.json), one entry per hero:
//
//   {"autoAttacks": [
//     {"hero": "Jelina",                      Adae, Jelina (each at most once)
//      "controller": "Jelina",                Range (homing), Jelina (homing, feeds Wind of Fire),
//                                             RangeSlash (straight line, no target needed)
//      "projectile": "HeroBolt",              a projectile of projectiles.json of the matching
//                                             kind (homing: Hero; RangeSlash: StraightLine)
//      "MaxCombo": 3, "AnimationDuration": 0.5, "DamageApplicationDelay": 0.25,   seconds
//      "ability": {...}                       the model, as in an ability file; its cooldown
//                                             table is the attack loop's interval
//      "WindOfFire": {"TimeToRemoveFromTracked": 10, "MaxStackCount": 3}   Jelina only
//      "TargetPrioritySwitch": {...}          optional: the model of the button that turns the
//                                             attack loop to its DefaultTargetingPriority (in
//                                             the "M" slot; no cooldown or mana of its own)
//     }]}
//
// Homing hits land through the hero's own formula (damage/units.json, by hero name); the
// slash's through the ability's damage entries.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/abilities/ability_data.h"
#include "content/projectiles/projectile_data.h"
#include "core/types/Enums.h"

namespace VYR::Content {

enum class AutoAttackKind { Range, Jelina, RangeSlash };

struct WindOfFireSettings {
    std::int32_t timeToRemoveFromTracked = 10;
    std::int32_t maxStackCount = 3;
};

struct AutoAttackDefinition {
    ::Heroes hero{};
    AutoAttackKind kind = AutoAttackKind::Range;
    std::string projectile;
    std::int32_t maxCombo = 3;
    float animationDuration = 0.5f;
    float damageApplicationDelay = 0.25f;
    AbilityDefinition ability;
    WindOfFireSettings windOfFire;
    std::optional<AbilityDefinition> prioritySwitch;
};

class AutoAttackCatalog {
  public:
    explicit AutoAttackCatalog(std::vector<AutoAttackDefinition> entries)
        : _entries(std::move(entries)) {}
    /// The hero's auto-attack, or null.
    const AutoAttackDefinition* For(::Heroes hero) const;

  private:
    std::vector<AutoAttackDefinition> _entries;
};

AutoAttackCatalog ParseAutoAttackCatalog(
    const platform::JsonReader& file,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers,
    const ProjectileCatalog& projectiles);

}  // namespace VYR::Content
