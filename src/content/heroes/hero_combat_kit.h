// Adds a hero's combat components to its object.
//
// Listeners of one event run in subscription order, and components subscribe in the order they
// were added (re-enabling one moves it to the end). No reaction here depends on that order: the
// one sequence that matters, the death channel (death recap, announcer) being raised while
// DamageTakenInCombat still holds the fight, is carried by the events themselves, since the
// combat state leaves combat on OnIsDead, raised after every OnIsAlive(false) listener. The
// order below follows the life of a hit: death, combat state, intake, tracking and score,
// payouts and growth, regeneration.
//
// Call it after the hero model is added (the controllers bind to that sibling model).
#pragma once

#include <memory>

#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "factories/hero/VYR_SO_HeroDataTemplate.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/scene/game_object.h"

namespace VYR::Combat {

struct HeroCombatAssets {
    std::shared_ptr<VYR_DeathEvent> deathEvent{};                           ///< the death channel
    std::shared_ptr<Maps::VYR_SO_HeroSpawnPositionsMap> spawnPositions{};   ///< respawn points
    std::shared_ptr<const InGameLevels::VYR_SO_LevelSystem> levelSystem{};  ///< experience table
    std::shared_ptr<const Actor::Hero::Factory::VYR_SO_HeroDataTemplate>
        heroDataTemplate{};                                          ///< growth
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData{};  ///< the announcer's record
};

/// Adds, in order: death, the announcer's feeder, respawn, combat state, combat damage, attacked
/// targets, enemy attackers, KDA, experience getter, gold getter, gold spender (also recorded in
/// the model's ComponentsMap), stats upgrader, health, mana and base regeneration. An object
/// without a VYR_Hero_Actor is a caller mistake: it asserts (release builds log it and add
/// nothing).
void AddHeroCombatComponents(platform::GameObject& hero, const HeroCombatAssets& assets);

}  // namespace VYR::Combat
