#include "factories/monster/VYR_SO_MonsterDataTemplate.h"

#include "factories/templates/template_parsers.h"

namespace VYR::Factory::RiverMonster {

namespace {
constexpr double kMaxSpeed = 20.0;  // world units per second
constexpr std::int64_t kMaxPayout = 100'000;
}  // namespace

VYR_SO_MonsterDataTemplate ParseMonsterDataTemplate(const platform::JsonReader& r) {
    VYR_SO_MonsterDataTemplate t;
    const platform::JsonReader damageable = r.Object("DamageableTemplate");
    t.DamageableTemplate = ParseDamageableTemplate(damageable);
    // Checked only on a readable record, so a bad name is not reported twice. A monster on a
    // side would be fought by one side only and would never hurt its own.
    if (r.Errors().Ok() && t.DamageableTemplate.Team != ::Team::NEUTRAL)
        damageable.Fail("Team", "the river monster belongs to no side: expected \"NEUTRAL\"");
    if (r.Errors().Ok() &&
        t.DamageableTemplate.TargetDescription != VYR_ETargetDescription::Monster)
        damageable.Fail("TargetDescription", "expected \"Monster\"");
    t.DamageDealerTemplate = ParseDamageDealerTemplate(r.Object("DamageDealerTemplate"));
    t.MovementSpeed = r.Float("MovementSpeed", 0.0, kMaxSpeed);
    t.DefaultGoldValue = r.Int("DefaultGoldValue", 0, kMaxPayout);
    t.DefaultExperienceValue = r.Int("DefaultExperienceValue", 0, kMaxPayout);
    return t;
}

}  // namespace VYR::Factory::RiverMonster
