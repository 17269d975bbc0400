// The match logic scene: what must exist before heroes can be spawned.
//
// Built in this order (the order components wake in): the map (navmesh, ground, walls and
// markers), the targets entry point (clears the registry), the hero spawn points of both teams
// at the map's hero spawn markers (they register), the hero spawner, the river monster's spawner
// at the map's monster marker (content/monster/monster_scene.h), then the lanes and the six
// minion wave spawners (content/lanes/lane_scene.h). Call
// the spawner's Spawn() once the scene is loaded:
//
//   SharedAssets::Install(world, dataRoot);
//   RegisterMatchScene(SceneManager::Of(world));
//   SceneManager::Of(world).Load(kMatchLogicScene);
//   world.FindComponents<VYR::Spawning::VYR_HeroSpawner_Controller>().front()->Spawn();
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "content/map/map_layout.h"
#include "core/types/Enums.h"
#include "platform/scene/world.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Content {

inline constexpr const char* kMatchLogicScene = "MapJungle_Logic";

struct HeroSpawnPointPlacement {
    ::Team team;
    glm::vec3 position;  ///< world position
};

/// The hero spawn points of the map, HEAVEN's then HELL's, each side in the order heroes take
/// them (the order of the map file).
std::vector<HeroSpawnPointPlacement> HeroSpawnPointPlacements(const MapLayout& map);

/// Builds the scene into the world's active scene. Needs SharedAssets installed; without it
/// logs an error and builds nothing.
void BuildMatchLogic(platform::World& world);

/// Registers kMatchLogicScene → BuildMatchLogic.
void RegisterMatchScene(platform::SceneManager& scenes);

}  // namespace VYR::Content
