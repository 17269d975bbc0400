/*
 * Turns JSON objects into the stat records the factories use, mostly with one reader call per
 * field that carries its allowed range. No parser stops at a bad value, so errors gather in the
 * reader, and callers have to look there, not at the returned record, to learn whether the data
 * was good. Keys match the field names exactly, including the lower-case first letter in the two
 * SO_ records.
 */
#include "factories/templates/template_parsers.h"

namespace VYR::Factory {

namespace {
// Limits of authored stats. Growth is never negative except the attack interval, whose
// negative growth makes attacks faster.
constexpr std::int64_t kMaxHitPoint = 1'000'000;
constexpr double kMaxDefense = 1'000.0;
constexpr std::int64_t kMaxPerTick = 100'000;
constexpr double kMinInterval = 0.05;  // seconds; a zero interval would loop without waiting
constexpr double kMaxInterval = 3'600.0;
constexpr std::int64_t kMaxDamage = 100'000;
constexpr std::int64_t kMaxRange = 100;  // world units
constexpr std::int64_t kMaxGrowth = 100'000;
constexpr double kMaxAttackSpeedGrowth = 10.0;
constexpr std::int64_t kMaxMana = 1'000'000;
}  // namespace

::Team ReadTeam(const platform::JsonReader& r, std::string_view key) {
    return ReadEnum<::Team>(r, key);
}

VYR_ETargetDescription ReadTargetDescription(const platform::JsonReader& r, std::string_view key) {
    return ReadEnum<VYR_ETargetDescription>(r, key);
}

SDamageableTemplate ParseDamageableTemplate(const platform::JsonReader& r, ETeamField team) {
    SDamageableTemplate t;
    // Skipping the read, rather than ignoring its result, keeps a record without the key from
    // being reported as an error.
    if (team == ETeamField::Read) t.Team = ReadTeam(r, "Team");
    t.TargetDescription = ReadTargetDescription(r, "TargetDescription");
    t.IsInvulnerable = r.Bool("IsInvulnerable");
    t.MaxHitPoint = r.Int("MaxHitPoint", 1, kMaxHitPoint);
    t.MentalDefense = r.Float("MentalDefense", 0, kMaxDefense);
    t.CrowdControlResistance = r.Float("CrowdControlResistance", 0, kMaxDefense);
    t.Courage = r.Float("Courage", 0, kMaxDefense);
    t.PhysicalDefense = r.Float("PhysicalDefense", 0, kMaxDefense);
    t.MagicalDefense = r.Float("MagicalDefense", 0, kMaxDefense);
    t.HitPointRegeneration = r.Int("HitPointRegeneration", 0, kMaxPerTick);
    t.HitPointRegenerationDelay = r.Float("HitPointRegenerationDelay", kMinInterval, kMaxInterval);
    t.HitPointScaling = r.Int("HitPointScaling", 0, kMaxGrowth);
    // Defence growth is read as whole numbers although the base values are floats: a base may be
    // 12.5, while its growth is an integer such as 2.
    t.MentalDefenseScaling = r.Int("MentalDefenseScaling", 0, kMaxGrowth);
    t.CrowdControlResistanceScaling = r.Int("CrowdControlResistanceScaling", 0, kMaxGrowth);
    t.CourageScaling = r.Int("CourageScaling", 0, kMaxGrowth);
    t.PhysicalDefenseScaling = r.Int("PhysicalDefenseScaling", 0, kMaxGrowth);
    t.MagicalDefenseScaling = r.Int("MagicalDefenseScaling", 0, kMaxGrowth);
    t.HitPointRegenerationValueScaling = r.Int("HitPointRegenerationValueScaling", 0, kMaxGrowth);
    return t;
}

SDamageDealerTemplate ParseDamageDealerTemplate(const platform::JsonReader& r) {
    SDamageDealerTemplate t;
    t.PhysicalDamage = r.Int("PhysicalDamage", 0, kMaxDamage);
    t.MagicalDamage = r.Int("MagicalDamage", 0, kMaxDamage);
    t.AutoAttackInterval = r.Float("AutoAttackInterval", kMinInterval, kMaxInterval);
    t.AutoAttackRange = r.Int("AutoAttackRange", 1, kMaxRange);
    // A percentage, so it has its own bound of 100 instead of the damage limit; its growth per
    // level is bounded the same way.
    t.CriticalDamageChance = r.Int("CriticalDamageChance", 0, 100);
    t.PhysicalArmorPenetration = r.Int("PhysicalArmorPenetration", 0, kMaxDamage);
    t.MagicalArmorPenetration = r.Float("MagicalArmorPenetration", 0, double(kMaxDamage));
    t.PhysicalDamageScaling = r.Int("PhysicalDamageScaling", 0, kMaxGrowth);
    t.MagicalDamageScaling = r.Int("MagicalDamageScaling", 0, kMaxGrowth);
    // Added to the interval, not to a rate: with an interval of 1.0, a growth of -0.05 gives 0.95
    // after one level and 0.9 after two.
    t.AttackSpeedScaling =
        r.Float("AttackSpeedScaling", -kMaxAttackSpeedGrowth, kMaxAttackSpeedGrowth);
    t.AutoAttackRangeScaling = r.Int("AutoAttackRangeScaling", 0, kMaxRange);
    t.CriticalDamageChanceScaling = r.Int("CriticalDamageChanceScaling", 0, 100);
    t.PhysicalArmorPenetrationScaling = r.Int("PhysicalArmorPenetrationScaling", 0, kMaxGrowth);
    t.MagicalArmorPenetrationScaling =
        r.Float("MagicalArmorPenetrationScaling", 0, double(kMaxGrowth));
    return t;
}

// The flag moves only the lower bound of MaxMana: a value of 0 is accepted when it is false and
// out of range when it is true, while the remaining fields are read the same way in both cases.
SManaUserTemplate ParseManaUserTemplate(const platform::JsonReader& r, bool requireMana) {
    SManaUserTemplate t;
    t.MaxMana = r.Int("MaxMana", requireMana ? 1 : 0, kMaxMana);
    t.ManaRegeneration = r.Int("ManaRegeneration", 0, kMaxPerTick);
    // A whole number of seconds, so the smallest delay is 1 rather than kMinInterval, and the cast
    // turns the 3600.0 limit into the integer 3600.
    t.ManaRegenerationDelay =
        r.Int("ManaRegenerationDelay", 1, static_cast<std::int64_t>(kMaxInterval));
    t.ManaScaling = r.Int("ManaScaling", 0, kMaxGrowth);
    t.ManaRegenerationScaling = r.Int("ManaRegenerationScaling", 0, kMaxGrowth);
    return t;
}

// Unlike ParseDamageableTemplate, it reads the team unconditionally and reads no growth, since
// this record has no growth fields.
SO_DamageableTemplate ParseSO_DamageableTemplate(const platform::JsonReader& r) {
    SO_DamageableTemplate t;
    t.team = ReadTeam(r, "team");
    t.targetDescription = ReadTargetDescription(r, "targetDescription");
    t.mentalDefense = r.Float("mentalDefense", 0, kMaxDefense);
    t.crowdControlResistance = r.Float("crowdControlResistance", 0, kMaxDefense);
    t.courage = r.Float("courage", 0, kMaxDefense);
    t.physicalDefense = r.Float("physicalDefense", 0, kMaxDefense);
    t.magicalDefense = r.Float("magicalDefense", 0, kMaxDefense);
    t.hitPointRegeneration = r.Int("hitPointRegeneration", 0, kMaxPerTick);
    t.hitPointRegenerationDelay = r.Float("hitPointRegenerationDelay", kMinInterval, kMaxInterval);
    t.isInvulnerable = r.Bool("isInvulnerable");
    t.maxHitPoint = r.Int("maxHitPoint", 1, kMaxHitPoint);
    return t;
}

// Valid names are kept in array order, duplicates included, and a bad element is reported and left
// out. From Tower, Rock, Hero the result is Tower and Hero plus one error, so the list can be
// shorter than the array and even empty.
std::vector<VYR_ETargetDescription> ReadTargetKinds(const platform::JsonReader& r,
                                                    std::string_view key) {
    std::vector<VYR_ETargetDescription> out;
    const std::vector<platform::JsonReader> kinds = r.Array(key, 1);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The type is checked first because get throws on a node that is not a string.
        const std::string text =
            kinds[i].Node().is_string() ? kinds[i].Node().get<std::string>() : "";
        if (auto kind = ParseEnum<VYR_ETargetDescription>(text))
            out.push_back(*kind);
        else
            kinds[i].Errors().Add(kinds[i].Path(),
                                  "expected one of Tower, Minion, Monster, Hero, got " +
                                      platform::DescribeJson(kinds[i].Node()));
    }
    return out;
}

// Uses the same limits as ParseDamageDealerTemplate, field for field; only the keys differ, with
// autoAttackDelay in place of AutoAttackInterval. A limit written out in one, such as the 100 for
// critical chance, has to be changed in both to keep towers and other units alike.
SO_AttackerTemplate ParseSO_AttackerTemplate(const platform::JsonReader& r) {
    SO_AttackerTemplate t;
    t.physicalDamage = r.Int("physicalDamage", 0, kMaxDamage);
    t.magicalDamage = r.Int("magicalDamage", 0, kMaxDamage);
    t.autoAttackDelay = r.Float("autoAttackDelay", kMinInterval, kMaxInterval);
    t.autoAttackRange = r.Int("autoAttackRange", 1, kMaxRange);
    t.criticalDamageChance = r.Int("criticalDamageChance", 0, 100);
    t.physicalArmorPenetration = r.Int("physicalArmorPenetration", 0, kMaxDamage);
    t.magicalArmorPenetration = r.Float("magicalArmorPenetration", 0, double(kMaxDamage));
    t.physicalDamageScaling = r.Int("physicalDamageScaling", 0, kMaxGrowth);
    t.magicalDamageScaling = r.Int("magicalDamageScaling", 0, kMaxGrowth);
    t.attackSpeedScaling =
        r.Float("attackSpeedScaling", -kMaxAttackSpeedGrowth, kMaxAttackSpeedGrowth);
    t.autoAttackRangeScaling = r.Int("autoAttackRangeScaling", 0, kMaxRange);
    t.criticalDamageChanceScaling = r.Int("criticalDamageChanceScaling", 0, 100);
    t.physicalArmorPenetrationScaling = r.Int("physicalArmorPenetrationScaling", 0, kMaxGrowth);
    t.magicalArmorPenetrationScaling =
        r.Float("magicalArmorPenetrationScaling", 0, double(kMaxGrowth));
    return t;
}

}  // namespace VYR::Factory
