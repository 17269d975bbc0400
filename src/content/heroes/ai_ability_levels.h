// The AI heroes' ability levels as authored in data/heroes/ai_levels.json: per hero, per ability
// of its kit (the ability's "name" in its abilities file), the ability's level at hero level 1,
// 2, ... (a shorter list keeps its last value for the higher levels).
//
//   {"Adae": {"DashStrike": [1, 1, 2, 2, 3], ...}, "Jelina": {...}}
//
// Checked: a hero name the game knows, an ability of that hero's kit, levels from 0 to the
// ability's MaxLevel, never falling as the hero levels up, at most one entry per hero level.
#pragma once

#include <map>

#include "ai/AIAbilityLeveling.h"
#include "content/abilities/ability_data.h"
#include "core/types/Enums.h"
#include "platform/assets/json_reader.h"

namespace VYR::Content {

struct AIAbilityLevelsData {
    std::map<::Heroes, Actor::AI::AIAbilityLevels> byHero;

    /// The levels of `hero`; none for a hero the file leaves out.
    const Actor::AI::AIAbilityLevels& For(::Heroes hero) const {
        static const Actor::AI::AIAbilityLevels kNone;
        const auto it = byHero.find(hero);
        return it == byHero.end() ? kNone : it->second;
    }
};

/// Each hero's kit records, which its entry's ability names are checked against.
using HeroKitCatalogs = std::map<::Heroes, const AbilityCatalog*>;

/// A key names a hero only when `kits` has that hero.
AIAbilityLevelsData ParseAIAbilityLevels(const platform::JsonReader& file,
                                         const HeroKitCatalogs& kits, int maxHeroLevel);

}  // namespace VYR::Content
