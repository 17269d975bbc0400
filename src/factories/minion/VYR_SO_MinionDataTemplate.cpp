/*
 * Fills a minion template from JSON, handing the two nested records to the shared parsers and
 * giving the reader limits for the three plain numbers.
 */
#include "factories/minion/VYR_SO_MinionDataTemplate.h"

#include "factories/templates/template_parsers.h"

namespace VYR::Factory::Minion {

namespace {
constexpr double kMaxSpeed = 20.0;  // world units per second
// Has to stay within 2,147,483,647, because the template stores both payouts as 32-bit integers.
constexpr std::int64_t kMaxPayout = 100'000;
}  // namespace

VYR_SO_MinionDataTemplate ParseMinionDataTemplate(const platform::JsonReader& r) {
    VYR_SO_MinionDataTemplate t;
    t.DamageableTemplate = ParseDamageableTemplate(r.Object("DamageableTemplate"));
    t.DamageDealerTemplate = ParseDamageDealerTemplate(r.Object("DamageDealerTemplate"));
    t.MovementSpeed = r.Float("MovementSpeed", 0.0, kMaxSpeed);
    t.DefaultGoldValue = r.Int("DefaultGoldValue", 0, kMaxPayout);
    t.DefaultExperienceValue = r.Int("DefaultExperienceValue", 0, kMaxPayout);
    return t;
}

}  // namespace VYR::Factory::Minion
