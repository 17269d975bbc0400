/*
 * Turns the camp's JSON into a RiverMonsterCamp, bounding each time and distance as it is read.
 * The slam's block is read through a reader of its own and gets extra checks, because its lists
 * can be well formed and still describe an attack that hurts nobody. Those checks report through
 * the reader, against the field that caused the problem.
 */
#include "content/monster/monster_camp.h"

#include "content/abilities/ability_data.h"

namespace VYR::Content {

namespace {
constexpr double kMaxSpawnTime = 3'600.0;  // seconds
constexpr double kMaxDeathTime = 60.0;     // seconds
constexpr double kMaxDelay = 10.0;         // seconds
// A cooldown of 0 would have the combat loop ask for a slam every frame.
constexpr double kMinCooldown = 0.5;
constexpr double kMaxCooldown = 600.0;
constexpr double kMinRadius = 0.5;  // world units
// Bounds the forward offset as well as the radius, so the hit sphere can reach at most 20 + 20 =
// 40 units ahead.
constexpr double kMaxRadius = 20.0;

FistCrushSettings ReadFistCrush(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    FistCrushSettings f;
    f.AbilityName = r.String("AbilityName");
    f.AbilityDescription = r.String("AbilityDescription", true);
    f.Icon = r.String("Icon");
    f.Cooldown = r.Float("Cooldown", kMinCooldown, kMaxCooldown);
    f.DelayBeforeDamage = r.Float("DelayBeforeDamage", 0.0, kMaxDelay);
    f.HitRadius = r.Float("HitRadius", kMinRadius, kMaxRadius);
    f.HitForwardOffset = r.Float("HitForwardOffset", 0.0, kMaxRadius);
    f.DefaultTargetingPriority = ReadTargetingPriority(r);
    // Presence is tested first: this message is for a list that is there but empty, and a missing
    // field does not trigger it.
    if (r.Has("DefaultTargetingPriority") && f.DefaultTargetingPriority.empty())
        r.Fail("DefaultTargetingPriority", "a slam that hurts no kind of unit: name at least one");
    f.AbilityDamages = ReadAbilityDamages(r, dealers);
    if (f.AbilityDamages.empty())
        r.Fail("AbilityDamages", "a slam without damage: give at least one entry");
    // Entries count from 0 in the path, so a second entry without values is reported at
    // AbilityDamages/1/DamagePerLevel. With no entries the loop does nothing.
    for (std::size_t i = 0; i < f.AbilityDamages.size(); ++i)
        if (f.AbilityDamages[i].DamagePerLevel.empty())
            r.Fail("AbilityDamages/" + std::to_string(i) + "/DamagePerLevel",
                   "needs the level-1 value");
    f.ImpactAudioDelay = r.Float("ImpactAudioDelay", 0.0, kMaxDelay);
    f.ParticleSpawnDelay = r.Float("ParticleSpawnDelay", 0.0, kMaxDelay);
    return f;
}
}  // namespace

RiverMonsterCamp ParseRiverMonsterCamp(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers) {
    RiverMonsterCamp c;
    c.TimeBeforeFirstSpawn = r.Float("TimeBeforeFirstSpawn", 0.0, kMaxSpawnTime);
    c.TimeToRespawnAfterDeath = r.Float("TimeToRespawnAfterDeath", 0.0, kMaxSpawnTime);
    c.DeathAnimationDuration = r.Float("DeathAnimationDuration", 0.0, kMaxDeathTime);
    c.GoUndergroundDuration = r.Float("GoUndergroundDuration", 0.0, kMaxDeathTime);
    c.FistCrush = ReadFistCrush(r.Object("FistCrush"), dealers);
    return c;
}

}  // namespace VYR::Content
