/*
 * Turns the authored JSON into lists of ability levels per hero, checking names against the kits
 * passed in. ParseAIAbilityLevels resolves the hero names and hands each hero's object to
 * ParseHero. A mistake is reported through the reader and the entry at fault is left out, but
 * parsing goes on, so one run can report several mistakes.
 */
#include "content/heroes/ai_ability_levels.h"

#include <optional>
#include <string>

#include "core/types/EnumNames.h"

namespace VYR::Content {

namespace {
Actor::AI::AIAbilityLevels ParseHero(const platform::JsonReader& hero, const AbilityCatalog& kit,
                                     int maxHeroLevel) {
    Actor::AI::AIAbilityLevels out;
    for (const std::string& name : hero.Keys()) {
        const AbilityDefinition* def = kit.Find(name);
        if (!def) {
            hero.Fail(name, "no ability of that name in the hero's kit");
            continue;
        }
        const int maxLevel = def->data.MaxLevel;
        // Levels are limited to 0..MaxLevel and the list to between 1 and maxHeroLevel entries.
        // Taking the max with 1 keeps the upper count from dropping below the lower one, and a
        // negative maxHeroLevel from wrapping to a huge size_t.
        std::vector<std::int32_t> levels = hero.IntArray(
            name, 0, maxLevel, 1, static_cast<std::size_t>(std::max(maxHeroLevel, 1)));
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (levels[i] < levels[i - 1]) {
                hero.Fail(name, "levels must not fall as the hero levels up (entry " +
                                    std::to_string(i) + ")");
                // Emptying the list makes the check after the loop drop this ability: [1, 2, 1]
                // fails at entry 2, counted from 0.
                levels.clear();
                break;
            }
        if (!levels.empty()) out.push_back({name, std::move(levels)});
    }
    return out;
}

/// "Adae or Jelina": the heroes a key may name.
std::string HeroNames(const HeroKitCatalogs& kits) {
    std::string names;
    for (const auto& [hero, kit] : kits) {
        if (!names.empty()) names += " or ";
        names += ToString(hero);
    }
    return names;
}
}  // namespace

AIAbilityLevelsData ParseAIAbilityLevels(const platform::JsonReader& file,
                                         const HeroKitCatalogs& kits, int maxHeroLevel) {
    AIAbilityLevelsData out;
    for (const std::string& key : file.Keys()) {
        const std::optional<::Heroes> hero = ParseEnum<::Heroes>(key);
        // An unknown name yields end(), so it shares the error path of a hero that has no kit.
        const auto kit = hero ? kits.find(*hero) : kits.end();
        if (kit == kits.end() || !kit->second) {
            file.Fail(key, "expected a hero name: " + HeroNames(kits));
            continue;
        }
        out.byHero[*hero] = ParseHero(file.Object(key), *kit->second, maxHeroLevel);
    }
    // With no hero named the AI heroes would never learn an ability, all match long.
    if (file.IsObject() && file.Keys().empty())
        file.Errors().Add(file.Path(),
                          "names no hero: expected the ability levels of " + HeroNames(kits));
    return out;
}

}  // namespace VYR::Content
