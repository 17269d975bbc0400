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

#include "actors/abilities/AbilityDamage.h"
#include "actors/abilities/AbilityInterfaces.h"
#include "combat/damage/DamageDealerCatalog.h"
#include "platform/assets/asset_store.h"

namespace VYR::Content {

struct FistCrushSettings {
    std::string AbilityName;
    std::string AbilityDescription;
    std::string Icon;
    float Cooldown = 6.0f;
    float DelayBeforeDamage = 1.0f;
    /// The hit volume: a sphere of this radius, its centre this far in front of the monster.
    float HitRadius = 4.0f;
    float HitForwardOffset = 0.0f;
    TargetPriorityList DefaultTargetingPriority;
    Actors::Abilities::AbilityDamageList AbilityDamages;
    float ImpactAudioDelay = 1.0f;
    float ParticleSpawnDelay = 1.2f;
};

struct RiverMonsterCamp {
    float TimeBeforeFirstSpawn = 60.0f;
    float TimeToRespawnAfterDeath = 120.0f;
    float DeathAnimationDuration = 4.0f;
    float GoUndergroundDuration = 3.0f;
    FistCrushSettings FistCrush;
};

RiverMonsterCamp ParseRiverMonsterCamp(
    const platform::JsonReader& reader,
    const Controllers::Attack::Implementation::DamageDealerCatalog& dealers);

}  // namespace VYR::Content
