/*
 * Answers position, edge and path questions by first snapping each point to a polygon with
 * FindNearest, then passing that polygon's reference to Detour. A reference of 0 means that
 * nothing was found, and the queries turn it into nullopt or an area mask of 0. Detour's polygon
 * areas are converted to area bits or indices on the way out.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/nav_mesh_impl.h"

namespace platform {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxPathCorners = 512;
constexpr float kOverPolyExtent = 0.05f;  // horizontal slack when asking "which polygon is here"

// Drops y, so a point 3 along x, 4 along z and any height away is at distance 5.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

struct Nearest {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
    bool overPoly = false;
};

// The extents are half sizes: the box reaches horizontalExtent each way in x and z and
// kNavHeightTolerance up and down. With no polygon in it, ref is 0 and point falls back to p.
Nearest FindNearest(const NavMesh::Impl& m, const glm::vec3& p, float horizontalExtent) {
    const float ext[3] = {horizontalExtent, kNavHeightTolerance, horizontalExtent};
    Nearest n;
    float out[3] = {p.x, p.y, p.z};
    if (dtStatusFailed(m.query->findNearestPoly(&p.x, ext, &m.filter, &n.ref, out, &n.overPoly)))
        n.ref = 0;
    n.point = glm::vec3(out[0], out[1], out[2]);
    return n;
}

// Stored id 3 is area index 2, which gives the mask 1u << 2 = 4.
std::uint32_t AreaOf(const NavMesh::Impl& m, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(m.mesh->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return AreaBit(FromDetourArea(poly->getArea()));
}

}  // namespace

float NavPath::Length() const {
    float total = 0.0f;
    // Starts at the second corner, so a path with no corner or just one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += GroundDistance(corners[i - 1], corners[i]);
    return total;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the public header
// only declares.
NavMesh::~NavMesh() = default;

std::uint32_t NavMesh::AreaMaskAt(const glm::vec3& point) const {
    const Nearest n = FindNearest(*impl_, point, kOverPolyExtent);
    // The search box has a little slack and can catch a polygon beside the point; overPoly rules
    // that out.
    return n.ref && n.overPoly ? AreaOf(*impl_, n.ref) : 0u;
}

std::optional<NavHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    maxDistance = std::max(0.0f, maxDistance);
    // Keeps the box from shrinking to nothing at maxDistance 0. A point 0.03 beside the mesh is
    // then still found, but the distance test below rejects it.
    const Nearest n = FindNearest(*impl_, point, std::max(maxDistance, kOverPolyExtent));
    if (!n.ref) return std::nullopt;
    // Over a polygon the nearest point differs from the query in height alone, so the ground
    // distance is 0.
    const float d = n.overPoly ? 0.0f : GroundDistance(point, n.point);
    // The box is square: with maxDistance 2 it can catch a point 2 away in both x and z, 2.83 in
    // all, which is dropped here. The small margin allows for rounding.
    if (d > maxDistance + 1e-4f) return std::nullopt;
    return NavHit{n.point, d, glm::vec3(0.0f), AreaOf(*impl_, n.ref)};
}

std::optional<NavHit> NavMesh::FindClosestEdge(const glm::vec3& point, float maxRadius) const {
    const Nearest n = FindNearest(*impl_, point, kOverPolyExtent);
    if (!n.ref) return std::nullopt;
    float dist = maxRadius;
    float hitPos[3] = {n.point.x, n.point.y, n.point.z};
    float hitNormal[3] = {0, 0, 0};
    if (dtStatusFailed(impl_->query->findDistanceToWall(n.ref, &n.point.x, maxRadius,
                                                        &impl_->filter, &dist, hitPos, hitNormal)))
        return std::nullopt;
    // Detour reports the full radius when it meets no wall. hitPos and hitNormal then describe no
    // edge, so the hit carries the point on the mesh and a zero normal instead.
    if (dist >= maxRadius)
        return NavHit{n.point, maxRadius, glm::vec3(0.0f), AreaOf(*impl_, n.ref)};
    return NavHit{glm::vec3(hitPos[0], hitPos[1], hitPos[2]), dist,
                  glm::vec3(hitNormal[0], hitNormal[1], hitNormal[2]), AreaOf(*impl_, n.ref)};
}

// Works in two stages: findPath yields the chain of polygons from start to end, then
// findStraightPath pulls a line through that chain and yields its corners.
std::optional<NavPath> NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    const Nearest start = FindNearest(*impl_, from, kPathEndSearchRadius);
    const Nearest end = FindNearest(*impl_, to, kPathEndSearchRadius);
    if (!start.ref || !end.ref) return std::nullopt;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    const dtStatus status =
        impl_->query->findPath(start.ref, end.ref, &start.point.x, &end.point.x, &impl_->filter,
                               polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    NavPath path;
    // When the end cannot be reached, Detour still succeeds with a chain to the polygon it found
    // closest, so success alone proves nothing; the last polygon has to be the end's own.
    path.complete = polys[count - 1] == end.ref && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    // For an incomplete path this becomes the point of the last polygon nearest to the wanted end,
    // so the corners finish on ground the chain covers.
    float target[3] = {end.point.x, end.point.y, end.point.z};
    if (!path.complete)
        impl_->query->closestPointOnPoly(polys[count - 1], &end.point.x, target, nullptr);
    // Three floats per corner: corner 2 sits at indices 6, 7 and 8.
    std::vector<float> corners(kMaxPathCorners * 3);
    int cornerCount = 0;
    impl_->query->findStraightPath(&start.point.x, target, polys.data(), count, corners.data(),
                                   nullptr, nullptr, &cornerCount, kMaxPathCorners);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path;
}

// Tile slots can be empty, which shows as a null header. The header's count includes off-mesh
// connections, which ForEachPolygon skips, so the two can differ.
int NavMesh::PolygonCount() const {
    int total = 0;
    const dtNavMesh& m = *impl_->mesh;
    for (int t = 0; t < m.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = m.getTile(t); tile && tile->header)
            total += tile->header->polyCount;
    return total;
}

void NavMesh::ForEachPolygon(const std::function<void(const std::vector<glm::vec3>& corners,
                                                      std::uint32_t area)>& fn) const {
    const dtNavMesh& m = *impl_->mesh;
    // Reused for each polygon: fn has to copy the corners it wants to keep after it returns.
    std::vector<glm::vec3> corners;
    for (int t = 0; t < m.getMaxTiles(); ++t) {
        const dtMeshTile* tile = m.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            // Detour stores an off-mesh connection as a polygon of two vertices, which has no
            // surface to report.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            corners.clear();
            for (int j = 0; j < poly.vertCount; ++j) {
                // The polygon holds indices into its tile's vertex array, three floats each: index
                // 5 starts at float 15.
                const float* v = &tile->verts[poly.verts[j] * 3];
                corners.emplace_back(v[0], v[1], v[2]);
            }
            fn(corners, FromDetourArea(poly.getArea()));
        }
    }
}

glm::vec3 NavMesh::BoundsMin() const {
    return impl_->boundsMin;
}
glm::vec3 NavMesh::BoundsMax() const {
    return impl_->boundsMax;
}
const NavMeshBuildSettings& NavMesh::Settings() const {
    return impl_->settings;
}
float NavMesh::PathCost(std::uint32_t area) const {
    // The range test keeps an area index that is too large from reading past the cost table.
    return area <= kMaxNavArea ? impl_->costs[area] : 0.0f;
}
dtNavMesh& NavMesh::DetourMesh() const {
    return *impl_->mesh;
}
dtNavMeshQuery& NavMesh::DetourQuery() const {
    return *impl_->query;
}
// The filter is part of impl_, so the reference must not outlive this NavMesh.
const dtQueryFilter& NavMesh::DetourFilter() const {
    return impl_->filter;
}

}  // namespace platform
