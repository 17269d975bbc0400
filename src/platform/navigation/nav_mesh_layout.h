// What a navmesh is built from: a flat walkable floor, wall footprints carved out of it, and
// area volumes that label the floor. Everything is described on the ground plane as (x, z).
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace platform {

/// A convex polygon on the ground plane: its (x, z) corners in world units, either winding.
using GroundPolygon = std::vector<glm::vec2>;

/// Largest navigation-area index. Area masks are 32 bits: area i is the bit 1u << i.
inline constexpr std::uint32_t kMaxNavArea = 31;

/// A convex prism (infinitely tall) that gives the floor inside it an area index.
struct NavAreaVolume {
    GroundPolygon polygon;
    std::uint32_t area = 0;  ///< [Limits: 0 <= area <= kMaxNavArea]
};

struct NavMeshBuildSettings {
    float cellSize = 0.25f;   ///< voxel size on the ground plane, world units [0.05, 2]
    float cellHeight = 0.1f;  ///< voxel height, world units [0.05, 1]
    float agentRadius =
        0.5f;  ///< the walkable surface keeps this far from walls and borders [0, 5]
    float agentHeight = 2.0f;    ///< world units [0.1, 10]
    float agentMaxClimb = 0.4f;  ///< world units [0, 5]
    float minRegionSize =
        2.0f;  ///< walkable islands smaller than this square are dropped, world units
    float maxEdgeLength = 12.0f;  ///< longest polygon edge along a border, world units
    float maxEdgeError =
        0.3f;  ///< how far a simplified border may stray from the voxels, world units
};

struct NavMeshLayout {
    /// Walkable floor at `groundHeight`: the union of these convex polygons. At least one.
    std::vector<GroundPolygon> ground;
    float groundHeight = 0.0f;
    /// Convex footprints removed from the floor (walls, rocks); agents keep `agentRadius` away.
    std::vector<GroundPolygon> walls;
    /// Applied in order: where volumes overlap, the later one wins.
    std::vector<NavAreaVolume> areas;
    /// Area of the floor outside every volume.
    std::uint32_t defaultArea = 0;
    /// Path cost per world unit walked in each area (1 = plain distance) [Limits: 1 <= cost <=
    /// 1000]. Speed is not affected: costs only steer which way paths go.
    std::array<float, kMaxNavArea + 1> areaCosts = MakeUnitCosts();
    NavMeshBuildSettings settings;

    static constexpr std::array<float, kMaxNavArea + 1> MakeUnitCosts() {
        std::array<float, kMaxNavArea + 1> costs{};
        for (float& c : costs) c = 1.0f;
        return costs;
    }
};

}  // namespace platform
