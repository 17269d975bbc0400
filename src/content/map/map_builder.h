// Builds a map into a World: the navmesh (given to the world's Navigation service, added if
// missing), the ground and wall objects, and named marker objects:
//
//   Map                                  MapGeometry
//     Ground
//     Walls/<wall name>                  MapWallBox and a solid BoxCollider of the same size on
//                                        the layer VYR_PhysicsLayers::Wall, at the box centre
//                                        with the wall's yaw
//     HEAVEN | HELL
//       <TEAM>_Nexus                     MapMarker
//       <TEAM>_Top|Mid|Bot/<TEAM>_<Lane>_T1..T3   tower positions in lane order
//       <TEAM>_MinionSpawns/TOP|MID|BOT  each facing down its lane
//       <TEAM>_HeroSpawns/<TEAM>_HeroSpawn_0..
//     RiverMonsterSpawn
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/map/map_layout.h"
#include "platform/files/status.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace VYR::Content {

struct MapTeamObjects {
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::GameObject> nexus;
    std::array<platform::Ref<platform::GameObject>, 3> lanes;  ///< [lane]
    /// [lane][TowerIndex(position)]
    std::array<std::array<platform::Ref<platform::GameObject>, Tower::kLaneTowerPositions.size()>,
               3>
        towers;
    std::array<platform::Ref<platform::GameObject>, 3> minionSpawns;  ///< [lane]
    std::vector<platform::Ref<platform::GameObject>> heroSpawns;
};

struct MapScene {
    platform::Ref<platform::GameObject> root;
    std::array<MapTeamObjects, 2> teams;  ///< [kHeaven], [kHell]
    platform::Ref<platform::GameObject> riverMonsterSpawn;
    std::shared_ptr<platform::NavMesh> navMesh;
};

struct MapBuildResult {
    std::optional<MapScene> scene;
    platform::Status status;  ///< a failure names the map file and, for a misplaced marker, its
                              ///< JSON path
    explicit operator bool() const { return scene.has_value(); }
};

/// Builds the navmesh first; a map whose navmesh fails or whose markers are off the walkable
/// ground creates nothing and returns the error.
MapBuildResult BuildMap(platform::World& world, std::shared_ptr<const MapLayout> layout,
                        const platform::NavMeshBuildProgress& progress = {});

}  // namespace VYR::Content
