/*
 * Fills a hero template from JSON and checks separately how its attack stats grow. Parsing goes
 * through the shared record parsers, with the hero's own rules on team and mana added here. The
 * growth check works on a filled template and takes the level cap as an argument; it returns its
 * messages to the caller instead of logging them.
 */
#include "factories/hero/VYR_SO_HeroDataTemplate.h"

#include <sstream>

#include "factories/templates/template_parsers.h"

namespace VYR::Actor::Hero::Factory {

VYR_SO_HeroDataTemplate ParseHeroDataTemplate(const platform::JsonReader& r) {
    using EHasMana = VYR_SO_HeroDataTemplate::EHasMana;
    VYR_SO_HeroDataTemplate t;
    t.HeroName = r.String("HeroName");
    // A hero's team is chosen when the match starts (the loading data), so the file has none.
    const platform::JsonReader damageable = r.Object("DamageableTemplate");
    if (damageable.Has("Team"))
        damageable.Fail("Team",
                        "a hero file has no team (it is chosen when the match starts); "
                        "remove this field");
    t.DamageableTemplate =
        VYR::Factory::ParseDamageableTemplate(damageable, VYR::Factory::ETeamField::Absent);
    t.DamageDealerTemplate =
        VYR::Factory::ParseDamageDealerTemplate(r.Object("DamageDealerTemplate"));
    t.HasMana = r.Enum<EHasMana>("HasMana", {{"YES", EHasMana::YES}, {"NO", EHasMana::NO}});
    // HasMana has to be read before this call, because its value tells the mana parser whether the
    // hero uses mana.
    t.ManaUserTemplate = VYR::Factory::ParseManaUserTemplate(r.Object("ManaUserTemplate"),
                                                             t.HasMana == EHasMana::YES);
    return t;
}

std::vector<std::string> ValidateHeroGrowth(const VYR_SO_HeroDataTemplate& hero,
                                            std::int32_t maxLevel, const std::string& file) {
    std::vector<std::string> problems;
    // Level 1 has no growth yet, so a cap of 18 gives 17 gains. A cap of 1 or less gives 0, and
    // the checks below then test the base values alone.
    const int gains = maxLevel > 1 ? maxLevel - 1 : 0;
    const auto& d = hero.DamageDealerTemplate;
    // Growth is linear, so with a negative scaling the last level has the shortest interval. A
    // base of 1.0 s with -0.05 per level reaches 0.15 s at level 18 and passes; at level 21 it is
    // about 0 s and is reported.
    const float lastInterval =
        d.AutoAttackInterval + d.AttackSpeedScaling * static_cast<float>(gains);
    if (lastInterval < 0.05f) {
        std::ostringstream s;
        s << file << ": /DamageDealerTemplate/AttackSpeedScaling: brings AutoAttackInterval to "
          << lastInterval << " s at level " << maxLevel << "; it must stay at least 0.05 s";
        problems.push_back(s.str());
    }
    // The scaling is widened to 64 bits before the multiplication, so a large authored value
    // cannot overflow it. A base of 10 with 6 per level gives 100 at level 16, which is accepted,
    // and 106 at level 17, which is reported.
    const std::int64_t lastCritical =
        d.CriticalDamageChance + static_cast<std::int64_t>(d.CriticalDamageChanceScaling) * gains;
    if (lastCritical > 100) {
        problems.push_back(
            file +
            ": /DamageDealerTemplate/CriticalDamageChanceScaling: brings CriticalDamageChance to " +
            std::to_string(lastCritical) + " at level " + std::to_string(maxLevel) +
            "; it must stay at most 100");
    }
    return problems;
}

}  // namespace VYR::Actor::Hero::Factory
