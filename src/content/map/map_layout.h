// The battlefield as authored in data/maps/*.json, validated and resolved: every shape is a list
// of convex polygons on the ground plane (x, z), every marker a point with a facing.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/map/map_vocabulary.h"
#include "platform/navigation/nav_mesh_layout.h"

namespace VYR::Content {

/// A convex polygon on the ground plane, (x, z) corners in world units.
using MapPolygon = std::vector<glm::vec2>;

/// A marker position and the way it faces (degrees about +y; 0 faces +z, 90 faces +x).
struct MapPoint {
    glm::vec2 position{0.0f};
    float yawDegrees = 0.0f;
    std::string source;  ///< JSON path of the point, for messages
};

/// A wall: a box standing on the ground.
struct MapWall {
    std::string name;
    glm::vec2 center{0.0f};
    glm::vec2 size{1.0f};  ///< along its own x and z, world units
    float yawDegrees = 0.0f;
    float height = 3.0f;
    std::string source;
    MapPolygon Footprint() const;
};

/// A labelled part of the floor (road, river, bush ...). Later shapes override earlier ones.
struct MapAreaShape {
    std::string name;
    std::uint32_t area = 0;          ///< MapArea index
    std::vector<MapPolygon> pieces;  ///< convex parts whose union is the shape
    std::string source;
};

struct MapLane {
    std::string name;  ///< "Top", "Mid" or "Bot": the same road for both teams
    float roadWidth = 8.0f;
    /// The lane's road from HELL's base to HEAVEN's base.
    std::vector<glm::vec2> waypoints;
    /// towers[team][TowerIndex(position)]: T1 (outermost) to T3 (innermost, nearest the base).
    std::array<std::array<MapPoint, Tower::kLaneTowerPositions.size()>, 2> towers;
    std::string source;
};

struct MapTeamLayout {
    std::string name;  ///< "HEAVEN" or "HELL"
    MapPoint nexus;
    /// minionSpawns[lane], named "TOP", "MID", "BOT"; each faces down its lane.
    std::array<MapPoint, 3> minionSpawns;
    /// Where heroes of the team appear (at least five), facing the middle of the map.
    std::vector<MapPoint> heroSpawns;
};

struct MapNavigationSettings {
    /// The most units on the navmesh at once in a match on this map; the crowd is sized to it
    /// with headroom (see CrowdCapacity).
    int maxAgents = 200;
    float cellSize = 0.25f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    /// Path cost per world unit in each area; only steers paths (speeds do not change).
    std::array<float, platform::kMaxNavArea + 1> areaCosts =
        platform::NavMeshLayout::MakeUnitCosts();
};

/// Crowd size for a map's `maxAgents`: a quarter more, so a busy moment never turns a unit away.
inline int CrowdCapacity(const MapNavigationSettings& nav) {
    return nav.maxAgents + (nav.maxAgents + 3) / 4;
}

struct MapLayout {
    std::string file;  ///< where it was loaded from
    std::string name;
    std::vector<MapPolygon> ground;  ///< walkable floor at height 0 (union of convex polygons)
    MapNavigationSettings navigation;
    std::uint32_t defaultArea = 0;  ///< area of the floor outside every shape
    std::vector<MapWall> walls;
    std::vector<MapAreaShape> areas;
    std::array<MapLane, 3> lanes;        ///< Top, Mid, Bot
    std::array<MapTeamLayout, 2> teams;  ///< HEAVEN, HELL
    MapPoint riverMonster;

    glm::vec2 BoundsMin() const;
    glm::vec2 BoundsMax() const;
};

}  // namespace VYR::Content
