/*
 * Turns the parsed JSON into one list of ability levels per hero, checking each ability name
 * against that hero's kit. Bad entries are reported through the reader's Fail and left out of the
 * result, while the loops go on to the next key, so one pass can report several mistakes.
 */
#include "content/heroes/ai_ability_levels.h"

#include <string>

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
        // Clamping to 1 keeps a zero or negative maxHeroLevel from turning into a huge size_t.
        std::vector<std::int32_t> levels = hero.IntArray(
            name, 0, maxLevel, 1, static_cast<std::size_t>(std::max(maxHeroLevel, 1)));
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (levels[i] < levels[i - 1]) {
                // For [1, 2, 1] the check stops at i = 2 and reports entry 2, counted from zero;
                // the emptied list is then not added.
                hero.Fail(name, "levels must not fall as the hero levels up (entry " +
                                    std::to_string(i) + ")");
                levels.clear();
                break;
            }
        if (!levels.empty()) out.push_back({name, std::move(levels)});
    }
    return out;
}
}  // namespace

AIAbilityLevelsData ParseAIAbilityLevels(const platform::JsonReader& file,
                                         const AbilityCatalog& adaeKit,
                                         const AbilityCatalog& jelinaKit, int maxHeroLevel) {
    AIAbilityLevelsData out;
    for (const std::string& hero : file.Keys()) {
        if (hero == "Adae")
            out.adae = ParseHero(file.Object(hero), adaeKit, maxHeroLevel);
        else if (hero == "Jelina")
            out.jelina = ParseHero(file.Object(hero), jelinaKit, maxHeroLevel);
        else
            file.Fail(hero, "expected a hero name: Adae or Jelina");
    }
    return out;
}

}  // namespace VYR::Content
