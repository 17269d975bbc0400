// Adds a hero's combat components to its object, in the order their reactions must run.
//
// Listeners of one event run in subscription order, and components subscribe in the order they
// were added. The one order that matters: the death controller comes before the combat-state
// controller, so that on OnIsAlive(false) the death channel (death recap, announcer) is raised
// while DamageTakenInCombat still holds the fight; the combat-state reaction to the same event
// leaves combat, which empties the list. Everything else is independent of order and follows the
// life of a hit: intake, tracking and score, payouts and growth, regeneration.
//
// Call it after the hero model is added (the controllers bind to that sibling model). The hero
// keeps this order through deactivation and reactivation of its object; enabling one of these
// components on its own afterwards would move it to the end of the listeners.
#pragma once

#include <memory>

#include "core/events/VYR_DeathEvent.h"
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
        heroDataTemplate{};  ///< growth
};

/// Adds, in order: death, respawn, combat state, combat damage, attacked targets, enemy
/// attackers, KDA, experience getter, gold getter, gold spender (also recorded in the model's
/// ComponentsMap), stats upgrader, health, mana and base regeneration. Logs an error and adds
/// nothing when the object has no VYR_Hero_Actor.
void AddHeroCombatComponents(platform::GameObject& hero, const HeroCombatAssets& assets);

}  // namespace VYR::Combat
