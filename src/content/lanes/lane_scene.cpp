/*
 * Turns the markers of a built map into working lanes, one side at a time. For each side the
 * registry is emptied, then filled again by the lane components placed on the map's lane objects,
 * which also receive the tower spawners; the nexus marker gets its own spawner. The match manager
 * and the wave spawners are created only after both sides are done, because the waves are pointed
 * at the opposing side's registry. The registries arrive through the assets and are shared with
 * whoever else holds them.
 */
#include "content/lanes/lane_scene.h"

#include <string>

#include "content/map/map_vocabulary.h"
#include "content/match/game_manager.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "lanes/tower/VYR_NexusSpawner_Controller.h"
#include "lanes/tower/VYR_TowerSpawner_Controller.h"
#include "lanes/waves/VYR_MinionSpawner_Controller.h"

namespace VYR::Content {

namespace {
using Actors::Tower::VYR_Lane_Actor;
using Tower::TowerLane;

::Team TeamOfSlot(std::size_t slot) {
    return slot == kHeaven ? ::Team::HEAVEN : ::Team::HELL;
}

void AddLane(const MapTeamObjects& team, std::size_t laneSlot, ::Team side,
             const LaneAssets::Side& assets) {
    platform::GameObject* laneObject = team.lanes[laneSlot].Get();
    // A lane without a live object is left out altogether: no lane component, no tower spawner, no
    // registry entry.
    if (!laneObject) return;
    auto& lane = laneObject->AddComponent<VYR_Lane_Actor>();
    // The slot number becomes the enum value directly, so TowerLane has to number its lanes in the
    // order of the map's lane arrays and kLaneNames.
    lane.Lane = static_cast<TowerLane>(laneSlot);
    lane.Team = side;
    lane.container = laneObject;
    for (const auto& marker : team.towers[laneSlot]) lane.spawnPositions.push_back(marker);
    auto& spawner = laneObject->AddComponent<Controllers::Tower::VYR_TowerSpawner_Controller>();
    spawner._towerLaneMap = assets.laneMap;
    spawner.LaneActor = &lane;
    spawner.towerFactory = assets.towerFactory;
    // Registered now as well, so the registry is complete before any unit asks it.
    assets.laneMap->AddTarget(lane.Lane, &lane);
}

void AddNexusSpawner(platform::GameObject& marker, const LaneAssets::Side& assets) {
    auto& spawner = marker.AddComponent<Controllers::Tower::VYR_NexusSpawner_Controller>();
    spawner._teamTowerMap = assets.laneMap;
    spawner.towerFactory = assets.nexusFactory;
}

void AddSpawner(platform::World& world, platform::GameObject& parent, const MapTeamObjects& team,
                std::size_t laneSlot, std::size_t teamSlot, const LaneAssets& assets) {
    const ::Team side = TeamOfSlot(teamSlot);
    platform::GameObject& o = world.CreateObject(
        std::string(ToString(side)) + "_" + std::string(kLaneNames[laneSlot]), &parent.transform());
    // Kept inactive until the settings, the registry and the factory are assigned, so activation
    // at the end finds both components complete.
    o.SetActive(false);
    auto& settings = o.AddComponent<Lanes::VYR_MinionSpawner_Actor>();
    settings.MinionWavesSettings = assets.waves;
    settings.EnemyLaneMap = assets.sides[teamSlot].enemyLaneMap;
    settings.Lane = static_cast<TowerLane>(laneSlot);
    settings.MinionTeam = side;
    settings.SpawnPosition = team.minionSpawns[laneSlot];
    o.AddComponent<Lanes::VYR_MinionSpawner_Controller>()._minionFactory = assets.minionFactory;
    o.SetActive(true);
}
}  // namespace

void BuildLanes(platform::World& world, const MapScene& map, const LaneAssets& assets) {
    for (std::size_t slot : {kHeaven, kHell}) {
        const ::Team side = TeamOfSlot(slot);
        const LaneAssets::Side& own = assets.sides[slot];
        // Must precede the AddLane calls, which register the new lanes in this same registry;
        // clearing afterwards would drop them.
        own.laneMap->Clear();
        const MapTeamObjects& team = map.teams[slot];
        for (std::size_t lane = 0; lane < 3; ++lane) AddLane(team, lane, side, own);
        if (platform::GameObject* nexus = team.nexus.Get()) AddNexusSpawner(*nexus, own);
    }
    auto& manager = world.CreateObject(GameManager::kObjectName).AddComponent<GameManager>();
    manager.laneMaps = {assets.sides[kHeaven].laneMap, assets.sides[kHell].laneMap};
    platform::GameObject& spawners = world.CreateObject("MinionSpawners");
    for (std::size_t slot : {kHeaven, kHell})
        for (std::size_t lane = 0; lane < 3; ++lane)
            AddSpawner(world, spawners, map.teams[slot], lane, slot, assets);
}

}  // namespace VYR::Content
