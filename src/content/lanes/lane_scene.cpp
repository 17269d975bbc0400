#include "content/lanes/lane_scene.h"

#include <string>

#include "content/lanes/lane_marker_target.h"
#include "content/map/map_vocabulary.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "lanes/waves/VYR_MinionSpawner_Controller.h"
#include "platform/physics/sphere_collider.h"

namespace VYR::Content {

namespace {
using Actors::Tower::VYR_Lane_Actor;
using Tower::TowerLane;

// Radius of a mark's body: shots must be able to touch what they fly at.
constexpr float kMarkRadius = 1.0f;

LaneMarkerTarget& AddLaneMark(platform::GameObject& marker, ::Team side) {
    auto& mark = marker.AddComponent<LaneMarkerTarget>(side, VYR_ETargetDescription::Tower);
    auto& body = marker.AddComponent<platform::SphereCollider>();
    body.SetRadius(kMarkRadius);
    body.SetCenter({0.0f, kMarkRadius, 0.0f});
    return mark;
}

::Team TeamOfSlot(std::size_t slot) {
    return slot == kHeaven ? ::Team::HEAVEN : ::Team::HELL;
}

void RegisterLane(const MapTeamObjects& team, std::size_t laneSlot, ::Team side,
                  Maps::VYR_SO_Lane_Map& registry) {
    platform::GameObject* laneObject = team.lanes[laneSlot].Get();
    if (!laneObject) return;
    auto& lane = laneObject->AddComponent<VYR_Lane_Actor>();
    lane.Lane = static_cast<TowerLane>(laneSlot);
    lane.Team = side;
    lane.container = laneObject;
    for (const auto& marker : team.towers[laneSlot]) {
        lane.spawnPositions.push_back(marker);
        if (platform::GameObject* m = marker.Get())
            lane.Towers.emplace_back(&AddLaneMark(*m, side));
    }
    registry.AddTarget(lane.Lane, &lane);
}

void AddSpawner(platform::World& world, platform::GameObject& parent, const MapTeamObjects& team,
                std::size_t laneSlot, ::Team side, const SharedAssets& assets) {
    platform::GameObject& o = world.CreateObject(
        std::string(ToString(side)) + "_" + std::string(kLaneNames[laneSlot]), &parent.transform());
    o.SetActive(false);
    auto& settings = o.AddComponent<Lanes::VYR_MinionSpawner_Actor>();
    settings.MinionWavesSettings = assets.minions.waves;
    settings.EnemyLaneMap = assets.minions.EnemyLaneMap(side);
    settings.Lane = static_cast<TowerLane>(laneSlot);
    settings.MinionTeam = side;
    settings.SpawnPosition = team.minionSpawns[laneSlot];
    o.AddComponent<Lanes::VYR_MinionSpawner_Controller>()._minionFactory = assets.minions.factory;
    o.SetActive(true);
}
}  // namespace

void BuildLanes(platform::World& world, const MapScene& map, const SharedAssets& assets) {
    for (std::size_t slot : {kHeaven, kHell}) {
        const ::Team side = TeamOfSlot(slot);
        Maps::VYR_SO_Lane_Map& registry = *assets.minions.LaneMap(side);
        registry.Clear();
        const MapTeamObjects& team = map.teams[slot];
        for (std::size_t lane = 0; lane < 3; ++lane) RegisterLane(team, lane, side, registry);
        if (platform::GameObject* nexus = team.nexus.Get())
            registry.AddNexus(&AddLaneMark(*nexus, side));
    }
    platform::GameObject& spawners = world.CreateObject("MinionSpawners");
    for (std::size_t slot : {kHeaven, kHell})
        for (std::size_t lane = 0; lane < 3; ++lane)
            AddSpawner(world, spawners, map.teams[slot], lane, TeamOfSlot(slot), assets);
}

}  // namespace VYR::Content
