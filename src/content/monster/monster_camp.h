// The river monster's camp as authored in data/monster/camp.json: when monsters appear, how a
// dead one sinks, and its Fist Crush.
//
//   {"TimeBeforeFirstSpawn": s, "TimeToRespawnAfterDeath": s,       0 .. 3600
//    "DeathAnimationDuration": s, "GoUndergroundDuration": s,       0 .. 60
//    "FistCrush": {"AbilityName", "AbilityDescription", "Icon",
//                  "Cooldown": s (0.5 .. 600), "DelayBeforeDamage": s (0 .. 10),
//                  "HitRadius": units (0.5 .. 20), "HitForwardOffset": units (0 .. 20),
//                  "DefaultTargetingPriority": [kinds] (at least one),
//                  "AbilityDamages": [{"DamageType": ability asset, "DamagePerLevel": [..]}]
//                  (at least one; level 1 is used),
//                  "ImpactAudioDelay": s, "ParticleSpawnDelay": s (0 .. 10)}}
#pragma once

#include <string>

#include "combat/damage/DamageDealerCatalog.h"
#include "platform/assets/asset_store.h"

namespace VYR::Content {

struct RiverMonsterCamp {
    float TimeBeforeFirstSpawn = 60.0f;
    float TimeToRespawnAfterDeath = 120.0f;
    float DeathAnimationDuration = 4.0f;
    float GoUndergroundDuration = 3.0f;
};

RiverMonsterCamp ParseRiverMonsterCamp(
    const platform::JsonReader& reader,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

}  // namespace VYR::Content
