#include "content/monster/monster_camp.h"

namespace VYR::Content {

namespace {
constexpr double kMaxSpawnTime = 3'600.0;  // seconds
constexpr double kMaxDeathTime = 60.0;     // seconds
}  // namespace

RiverMonsterCamp ParseRiverMonsterCamp(
    const platform::JsonReader& r,
    const Controllers::Attack::Implementation::DamageDealerCatalog& /*dealers*/) {
    RiverMonsterCamp c;
    c.TimeBeforeFirstSpawn = r.Float("TimeBeforeFirstSpawn", 0.0, kMaxSpawnTime);
    c.TimeToRespawnAfterDeath = r.Float("TimeToRespawnAfterDeath", 0.0, kMaxSpawnTime);
    c.DeathAnimationDuration = r.Float("DeathAnimationDuration", 0.0, kMaxDeathTime);
    c.GoUndergroundDuration = r.Float("GoUndergroundDuration", 0.0, kMaxDeathTime);
    return c;
}

}  // namespace VYR::Content
