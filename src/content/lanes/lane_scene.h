// The lane part of the match scene, built on the map's markers:
//
//   the six lane components (VYR_Lane_Actor) on the map's <TEAM>_<Lane> objects, their spawn
//   positions the lane's tower markers in lane order, each registered in its team's registry,
//   with the tower spawner that builds and links the lane's towers before the first frame;
//   a nexus spawner on each team's nexus marker;
//   "GameManager": the match's end (content/match/game_manager.h);
//   "MinionSpawners/<TEAM>_<Lane>": the six wave spawners, each creating its team's minions at
//   the lane's spawn marker ("TOP", "MID", "BOT", also their parent) and sending them at the
//   enemy registry's active tower of the lane.
#pragma once

#include <array>
#include <memory>

#include "content/map/map_builder.h"
#include "factories/minion/VYR_SO_Minion_Factory.h"
#include "factories/tower/VYR_SO_Tower_Factory.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "lanes/waves/VYR_SO_MinionWaveSettings.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// What the lanes are built from: per side its registry and its factories, and the waves.
struct LaneAssets {
    struct Side {
        std::shared_ptr<Maps::VYR_SO_Lane_Map> laneMap;
        /// The other side's registry, where the side's minions find their targets.
        std::shared_ptr<Maps::VYR_SO_Lane_Map> enemyLaneMap;
        std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory> towerFactory;
        std::shared_ptr<Factory::Tower::VYR_SO_Tower_Factory> nexusFactory;
    };
    std::array<Side, 2> sides;  ///< [kHeaven], [kHell]
    std::shared_ptr<const Lanes::VYR_SO_MinionWaveSettings> waves;
    /// One factory for both teams.
    std::shared_ptr<Factory::Minion::VYR_SO_Minion_Factory> minionFactory;
};

void BuildLanes(platform::World& world, const MapScene& map, const LaneAssets& assets);

}  // namespace VYR::Content
