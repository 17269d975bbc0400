// A navigation mesh built with Recast from a NavMeshLayout, answering Detour queries.
//
// Distances are measured on the ground plane (x, z). A point counts as on the surface when it
// lies over a polygon within kNavHeightTolerance above or below it. Area masks name the area of
// a polygon as one bit: area i is 1u << i; 0 means "no navmesh here".
//
// Queries are not thread-safe (they share one Detour query object); the game runs on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/status.h"
#include "platform/navigation/nav_mesh_layout.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace platform {

/// How far above or below the surface a point may be and still count as on it, world units.
inline constexpr float kNavHeightTolerance = 1.0f;

inline constexpr std::uint32_t AreaBit(std::uint32_t area) {
    return area <= kMaxNavArea ? 1u << area : 0u;
}

struct NavHit {
    glm::vec3 position{0.0f};  ///< the point found on the mesh (on its surface)
    float distance = 0.0f;     ///< ground-plane distance from the query point to `position`
    glm::vec3 normal{0.0f};    ///< for edges: the direction from the edge towards the query point
    std::uint32_t areaMask = 0;
};

struct NavPath {
    std::vector<glm::vec3> corners;  ///< from the start to the end (or the closest reachable point)
    bool complete = false;           ///< false when the end could not be reached
    float Length() const;            ///< ground-plane length, world units
};

/// Called while a navmesh is built: the fraction done [0, 1] and the stage name.
using NavMeshBuildProgress = std::function<void(float fraction, std::string_view stage)>;

class NavMesh;

struct NavMeshBuildResult {
    std::shared_ptr<NavMesh> mesh;
    Status status;  ///< a failure says what was wrong with the layout or the build
    explicit operator bool() const { return mesh != nullptr; }
};

class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Builds the mesh; a malformed layout (non-convex polygon, area index out of range, no
    /// floor, settings out of range) fails with a message and no mesh.
    static NavMeshBuildResult Build(const NavMeshLayout& layout,
                                    const NavMeshBuildProgress& progress = {});

    /// Area bit of the polygon under (or over) `point`; 0 when the point is off the mesh.
    std::uint32_t AreaMaskAt(const glm::vec3& point) const;
    /// Nearest point on the mesh within `maxDistance` of `point` (0: only the point right under
    /// it).
    std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance) const;
    /// Closest edge of the walkable surface to a point on the mesh, searched within `maxRadius`.
    /// The edge lies `agentRadius` inside a wall face or map border. When no edge is that near,
    /// the hit has distance `maxRadius` and the query point as position. Nullopt off the mesh.
    std::optional<NavHit> FindClosestEdge(const glm::vec3& point, float maxRadius) const;
    /// Straight path (corner points) between the points of the mesh nearest to `from` and `to`
    /// (each searched within kPathEndSearchRadius). Nullopt when either end is off the mesh.
    std::optional<NavPath> FindPath(const glm::vec3& from, const glm::vec3& to) const;
    static constexpr float kPathEndSearchRadius = 2.0f;

    int PolygonCount() const;
    /// Calls `fn` with the corners and area index of every polygon (for drawing and checks).
    void ForEachPolygon(const std::function<void(const std::vector<glm::vec3>& corners,
                                                 std::uint32_t area)>& fn) const;
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
    const NavMeshBuildSettings& Settings() const;
    float PathCost(std::uint32_t area) const;

    // Detour objects, for the crowd of the Navigation service.
    dtNavMesh& DetourMesh() const;
    dtNavMeshQuery& DetourQuery() const;
    const dtQueryFilter& DetourFilter() const;

    struct Impl;

  private:
    explicit NavMesh(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Recast stores area 0 as "not walkable", so area index i is stored as id i + 1.
inline constexpr unsigned char ToDetourArea(std::uint32_t area) {
    return static_cast<unsigned char>(area + 1);
}
inline constexpr std::uint32_t FromDetourArea(unsigned char id) {
    return id == 0 ? 0 : id - 1u;
}

}  // namespace platform
