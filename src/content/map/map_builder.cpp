/*
 * Builds a map layout into a world in two stages. The first creates the navmesh and tests the
 * markers against it, touching nothing in the world, so a bad map can be rejected without any
 * cleanup. The second gives the mesh to the Navigation service and creates the object tree through
 * Builder: ground, walls, both teams and the river monster's spawn. The references collected on
 * the way are returned as a MapScene, so later code can reach the markers without searching by
 * name.
 */
#include "content/map/map_builder.h"

#include "content/map/map_geometry.h"
#include "content/map/map_marker.h"
#include "content/map/map_navmesh.h"
#include "core/constants/VYR_PhysicsLayers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/box_collider.h"

namespace VYR::Content {

namespace {

using platform::GameObject;
using platform::Ref;

/// Markers must stand on the walkable surface, give or take the agent radius kept from walls.
constexpr float kMarkerTolerance = 1.0f;

// The layout is a flat plan whose second coordinate becomes world z: (3, 7) turns into (3, 0, 7).
glm::vec3 OnGround(glm::vec2 p) {
    return glm::vec3(p.x, 0.0f, p.y);
}

std::string CheckMarker(const MapLayout& map, const platform::NavMesh& mesh, const MapPoint& p) {
    // An empty string means the marker is fine, which lets the caller append each result without
    // testing it.
    if (mesh.SamplePosition(OnGround(p.position), kMarkerTolerance)) return {};
    return map.file + ": " + p.source + ": not on the walkable ground (no walkable point within " +
           std::to_string(static_cast<int>(kMarkerTolerance)) + " unit)\n";
}

// Goes through every marker instead of stopping at the first bad one, so a single failed build
// lists all the misplaced ones. A marker kind added to the layout needs a check here too.
std::string CheckMarkers(const MapLayout& map, const platform::NavMesh& mesh) {
    std::string errors;
    for (const MapTeamLayout& team : map.teams) {
        errors += CheckMarker(map, mesh, team.nexus);
        for (const MapPoint& p : team.minionSpawns) errors += CheckMarker(map, mesh, p);
        for (const MapPoint& p : team.heroSpawns) errors += CheckMarker(map, mesh, p);
    }
    for (const MapLane& lane : map.lanes)
        for (const auto& team : lane.towers)
            for (const MapPoint& t : team) errors += CheckMarker(map, mesh, t);
    errors += CheckMarker(map, mesh, map.riverMonster);
    return errors;
}

// Holds plain references to the world and the layout, so it must not outlive either; BuildMap uses
// it as a local only.
class Builder {
  public:
    Builder(platform::World& world, const MapLayout& map) : _world(world), _map(map) {}

    GameObject& Child(std::string name, GameObject& parent) {
        return _world.CreateObject(std::move(name), &parent.transform());
    }

    // A team or lane of -1 means the marker belongs to none. The index is the tier for towers, the
    // running number for hero spawns and 0 for the other kinds.
    Ref<GameObject> Marker(std::string name, GameObject& parent, const MapPoint& p,
                           MapMarkerKind kind, int team, int lane, int index) {
        GameObject& o = Child(std::move(name), parent);
        o.transform().SetPositionAndRotation(OnGround(p.position),
                                             platform::YawRotation(p.yawDegrees));
        o.AddComponent<MapMarker>(kind, team, lane, index);
        return Ref<GameObject>(&o);
    }

    void Walls(GameObject& root) {
        GameObject& walls = Child("Walls", root);
        for (const MapWall& w : _map.walls) {
            GameObject& o = Child(w.name, walls);
            // The box is centred on its object, so it is lifted by half its height to stand on the
            // ground: a wall 4 high is placed at y 2 and spans 0 to 4.
            o.transform().SetPositionAndRotation(glm::vec3(w.center.x, w.height * 0.5f, w.center.y),
                                                 platform::YawRotation(w.yawDegrees));
            const glm::vec3 size(w.size.x, w.height, w.size.y);
            o.AddComponent<MapWallBox>(size);
            o.SetLayer(VYR_PhysicsLayers::Wall);
            o.AddComponent<platform::BoxCollider>().SetSize(size);
        }
    }

    MapTeamObjects Team(GameObject& root, std::size_t slot) {
        const MapTeamLayout& team = _map.teams[slot];
        const std::string& n = team.name;
        const int t = static_cast<int>(slot);
        MapTeamObjects out;
        GameObject& teamRoot = Child(n, root);
        out.root = Ref<GameObject>(&teamRoot);
        out.nexus = Marker(n + "_Nexus", teamRoot, team.nexus, MapMarkerKind::Nexus, t, -1, 0);
        for (std::size_t lane = 0; lane < 3; ++lane) {
            const std::string laneName = n + "_" + std::string(kLaneNames[lane]);
            GameObject& laneObject = Child(laneName, teamRoot);
            out.lanes[lane] = Ref<GameObject>(&laneObject);
            // The layout stores towers by lane, then team, then tier, while the result is already
            // per team and goes by lane and tier. That is why the team slot sits in the middle of
            // the index below.
            for (std::size_t tier = 0; tier < out.towers[lane].size(); ++tier)
                out.towers[lane][tier] =
                    Marker(laneName + "_" + std::string(kTowerTiers[tier]), laneObject,
                           _map.lanes[lane].towers[slot][tier], MapMarkerKind::Tower, t,
                           static_cast<int>(lane), static_cast<int>(tier));
        }
        GameObject& minions = Child(n + "_MinionSpawns", teamRoot);
        // These names carry no team prefix, so both teams have children with the same names. Only
        // the parent or the returned references tell them apart.
        for (std::size_t lane = 0; lane < 3; ++lane)
            out.minionSpawns[lane] =
                Marker(std::string(kMinionSpawnNames[lane]), minions, team.minionSpawns[lane],
                       MapMarkerKind::MinionSpawn, t, static_cast<int>(lane), 0);
        GameObject& heroes = Child(n + "_HeroSpawns", teamRoot);
        for (std::size_t i = 0; i < team.heroSpawns.size(); ++i)
            out.heroSpawns.push_back(Marker(n + "_HeroSpawn_" + std::to_string(i), heroes,
                                            team.heroSpawns[i], MapMarkerKind::HeroSpawn, t, -1,
                                            static_cast<int>(i)));
        return out;
    }

  private:
    platform::World& _world;
    const MapLayout& _map;
};

}  // namespace

MapBuildResult BuildMap(platform::World& world, std::shared_ptr<const MapLayout> layout,
                        const platform::NavMeshBuildProgress& progress) {
    const MapLayout& map = *layout;
    platform::NavMeshBuildResult built = platform::NavMesh::Build(ToNavMeshLayout(map), progress);
    // The navigation settings decide whether the ground can be built at all.
    if (!built)
        return {std::nullopt, platform::Status::Failure(
                                  map.file + ": /navigation: " + built.status.Message() + "\n")};
    // Needs the finished mesh, so it can run only after the build result has been checked.
    if (platform::Status markers = platform::Status::FromProblems(CheckMarkers(map, *built.mesh));
        !markers)
        return {std::nullopt, std::move(markers)};

    // The world is first changed here, after the last check that can reject the map. An existing
    // Navigation service is reused and given the new mesh.
    platform::Navigation* nav = world.GetService<platform::Navigation>();
    if (!nav) nav = &world.AddService<platform::Navigation>();
    nav->SetCapacity(CrowdCapacity(map.navigation));
    nav->SetNavMesh(built.mesh);

    Builder b(world, map);
    MapScene scene;
    scene.navMesh = built.mesh;
    GameObject& root = world.CreateObject("Map");
    // Takes the shared pointer rather than the local reference, so the component can hold on to
    // the layout after this call returns.
    root.AddComponent<MapGeometry>(layout);
    scene.root = Ref<GameObject>(&root);
    b.Child("Ground", root);
    b.Walls(root);
    for (std::size_t slot = 0; slot < 2; ++slot) scene.teams[slot] = b.Team(root, slot);
    scene.riverMonsterSpawn = b.Marker("RiverMonsterSpawn", root, map.riverMonster,
                                       MapMarkerKind::RiverMonsterSpawn, -1, -1, 0);
    // The result converts to true because the scene is set; the status is left at its default.
    return {std::move(scene), {}};
}

}  // namespace VYR::Content
