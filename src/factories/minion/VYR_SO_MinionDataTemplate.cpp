#include "factories/minion/VYR_SO_MinionDataTemplate.h"

#include "factories/templates/template_parsers.h"

namespace VYR::Factory::Minion {

namespace {
constexpr double kMaxSpeed = 20.0;  // world units per second
// A minion slower than this never reaches the fight: it blocks its spawn and the match never ends.
constexpr double kMinSpeed = 0.5;
// Has to stay within 2,147,483,647, because the template stores both payouts as 32-bit integers.
constexpr std::int64_t kMaxPayout = 100'000;
}  // namespace

VYR_SO_MinionDataTemplate ParseMinionDataTemplate(const platform::JsonReader& r) {
    VYR_SO_MinionDataTemplate t;
    t.DamageableTemplate = ParseDamageableTemplate(r.Object("DamageableTemplate"));
    t.DamageDealerTemplate = ParseDamageDealerTemplate(r.Object("DamageDealerTemplate"));
    t.MovementSpeed = r.Float("MovementSpeed", kMinSpeed, kMaxSpeed);
    t.DefaultGoldValue = r.Int("DefaultGoldValue", 0, kMaxPayout);
    t.DefaultExperienceValue = r.Int("DefaultExperienceValue", 0, kMaxPayout);
    return t;
}

}  // namespace VYR::Factory::Minion
