// NavMesh::Build: the Recast pipeline from a NavMeshLayout to a single-tile Detour mesh.
//
//   validate → rasterize floor → filter spans → compact → carve walls → erode by the agent
//   radius → label areas (default, then volumes in order) → regions → contours → polygons →
//   detail mesh → Detour data.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/navigation/ground_polygon.h"
#include "platform/navigation/nav_mesh_impl.h"

namespace platform {

namespace {

// Turns a layout into a mesh ready for Detour queries, or into a failure text and no mesh.
// Validation runs first, so the later steps can divide by the cell sizes and rely on convex
// polygons. Each Recast stage then reads the result of the one before it, and a stage that fails
// ends the build with the errors the shared context has gathered. Walls and area volumes are not
// geometry: both are written as area ids onto the compact heightfield, which is why carving,
// eroding and labelling must keep their order. At the end the Detour data passes into the Impl
// that the returned mesh owns.
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 2048;
// 16,777,216 cells; at the default cell size of 0.25 that is a square of 1024 x 1024 world units,
// padding included.
constexpr long long kMaxGridCells = 4096LL * 4096LL;
constexpr float kMergeRegionSize = 5.0f;  // regions under this square merge into a neighbour

// Keeps Recast's error lines so a failed stage can say why.
class RecastContext : public rcContext {
  public:
    // Passing true turns logging on; with it off, Recast would not forward messages to doLog and
    // `errors` would stay empty.
    RecastContext() : rcContext(true) {}
    std::string errors;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR)
            errors.append(msg, static_cast<std::size_t>(len)).append("; ");
    }
};

// The free function is a template argument, so the deleter holds no state. The owning pointers
// release Recast's objects on every early return in Build.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Collects every problem in one text instead of stopping at the first, so a layout can be
// corrected in one go. An empty string means the layout is valid.
std::string ValidateLayout(const NavMeshLayout& layout) {
    std::ostringstream out;
    const auto polygons = [&](const char* what, std::size_t i, const GroundPolygon& p) {
        if (std::string problem = ConvexPolygonProblem(p); !problem.empty())
            out << what << " " << i << " " << problem << "; ";
    };
    if (layout.ground.empty()) out << "the layout has no ground polygon; ";
    for (std::size_t i = 0; i < layout.ground.size(); ++i)
        polygons("ground polygon", i, layout.ground[i]);
    for (std::size_t i = 0; i < layout.walls.size(); ++i) polygons("wall", i, layout.walls[i]);
    for (std::size_t i = 0; i < layout.areas.size(); ++i) {
        polygons("area volume", i, layout.areas[i].polygon);
        if (layout.areas[i].area > kMaxNavArea)
            out << "area volume " << i << " has area index " << layout.areas[i].area << " (limit "
                << kMaxNavArea << "); ";
    }
    if (layout.defaultArea > kMaxNavArea)
        out << "default area " << layout.defaultArea << " is above " << kMaxNavArea << "; ";
    // The comparison is negated so that NaN, which fails both tests, is reported too. Detour's
    // path search estimates the rest of a path by plain distance, so a cost below 1 could make it
    // miss the cheapest path.
    for (std::size_t i = 0; i < layout.areaCosts.size(); ++i)
        if (!(layout.areaCosts[i] >= 1.0f && layout.areaCosts[i] <= 1000.0f))
            out << "cost of area " << i << " must be from 1 to 1000; ";
    const NavMeshBuildSettings& s = layout.settings;
    // Both limits are inclusive, and NaN is rejected because the test is negated.
    const auto range = [&](const char* name, float v, float lo, float hi) {
        if (!(v >= lo && v <= hi))
            out << name << " " << v << " is outside [" << lo << ", " << hi << "]; ";
    };
    range("cellSize", s.cellSize, 0.05f, 2.0f);
    range("cellHeight", s.cellHeight, 0.05f, 1.0f);
    range("agentRadius", s.agentRadius, 0.0f, 5.0f);
    range("agentHeight", s.agentHeight, 0.1f, 10.0f);
    range("agentMaxClimb", s.agentMaxClimb, 0.0f, 5.0f);
    range("minRegionSize", s.minRegionSize, 0.0f, 100.0f);
    range("maxEdgeLength", s.maxEdgeLength, 0.0f, 1000.0f);
    range("maxEdgeError", s.maxEdgeError, 0.0f, 10.0f);
    std::string text = out.str();
    // Drops the "; " that follows the last problem.
    if (text.size() >= 2) text.resize(text.size() - 2);
    return text;
}

// The second component of a ground corner is world z: corner (3, 7) at height 0 becomes 3, 0, 7.
std::vector<float> ToVerts(const GroundPolygon& p, float y) {
    std::vector<float> v;
    v.reserve(p.size() * 3);
    for (const glm::vec2& c : p) v.insert(v.end(), {c.x, y, c.y});
    return v;
}

// Relabels the spans inside the footprint whose height is within `halfHeight` of `y`. Recast skips
// spans that are already RC_NULL_AREA, so a volume can change the label of floor but cannot bring
// back floor that was carved or eroded.
void MarkVolume(rcContext& ctx, const GroundPolygon& p, float y, float halfHeight,
                unsigned char area, rcCompactHeightfield& chf) {
    const std::vector<float> verts = ToVerts(p, y);
    rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(p.size()), y - halfHeight,
                         y + halfHeight, area, chf);
}

// Keeps only a reference to the callback, so it must not outlive the Build call. The test matters
// because calling an empty std::function throws.
struct Stage {
    const NavMeshBuildProgress& progress;
    void operator()(float fraction, std::string_view name) const {
        if (progress) progress(fraction, name);
    }
};

}  // namespace

NavMeshBuildResult NavMesh::Build(const NavMeshLayout& layout,
                                  const NavMeshBuildProgress& progress) {
    if (std::string problem = ValidateLayout(layout); !problem.empty())
        return {nullptr, Status::Failure(problem)};
    const Stage stage{progress};
    const NavMeshBuildSettings& s = layout.settings;
    const float y = layout.groundHeight;
    RecastContext ctx;
    // Reads the context when called, so the message includes the errors logged by the stage that
    // has just failed.
    const auto fail = [&](const std::string& what) {
        return NavMeshBuildResult{nullptr,
                                  Status::Failure("navmesh build failed while " + what +
                                                  (ctx.errors.empty() ? "" : ": " + ctx.errors))};
    };

    // --- configuration and bounds
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = 45.0f;
    // Recast counts in whole cells. Height rounds up so that low gaps are not accepted: 2.0 / 0.1
    // gives 20 cells, and 3 is the least Recast accepts.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    // Rounds down, so an agent is not given a higher step than its setting allows; a climb smaller
    // than one cell becomes 0.
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    // Rounds up, so clearance is never less than asked: radius 0.6 with cells of 0.25 is 2.4,
    // which becomes 3 cells.
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxEdgeError / s.cellSize;
    // Recast wants an area in cells, hence the square: a size of 2 with cells of 0.25 is 8 cells a
    // side, or 64 cells.
    cfg.minRegionArea = static_cast<int>(rcSqr(s.minRegionSize / s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(rcSqr(kMergeRegionSize / s.cellSize));
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    // Starting from inverted infinities lets the first corner set both limits; validation has
    // already ensured there is a ground polygon.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const GroundPolygon& p : layout.ground)
        for (const glm::vec2& c : p) lo = glm::min(lo, c), hi = glm::max(hi, c);
    const float pad = 2.0f * s.cellSize;
    // Recast puts a surface at the top of the cell it falls in: start the grid a hair below a
    // whole number of cells under the ground, so the walkable surface lands on the ground itself
    // (within 1 % of a cell) rather than one cell above it.
    const float bmin[3] = {lo.x - pad, y - 10.0f * s.cellHeight + 0.01f * s.cellHeight, lo.y - pad};
    const float bmax[3] = {hi.x + pad, y + s.agentHeight + 1.0f, hi.y + pad};
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Checked before the grid is allocated. The product is taken in 64 bits because width times
    // height may not fit an int.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells)
        return {nullptr,
                Status::Failure("the ground is too large for cell size " +
                                std::to_string(s.cellSize) + " (" + std::to_string(cfg.width) +
                                " x " + std::to_string(cfg.height) + " cells)")};

    // --- rasterize the floor
    stage(0.05f, "rasterizing the ground");
    Heightfield hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("allocating the heightfield");
    std::vector<float> verts;
    std::vector<int> tris;
    for (const GroundPolygon& p : layout.ground) {
        const int base = static_cast<int>(verts.size() / 3);
        const std::vector<float> v = ToVerts(p, y);
        verts.insert(verts.end(), v.begin(), v.end());
        // Splits the polygon into a fan around its first corner, which is correct only because it
        // is convex. A quad gives (0, 1, 2) and (0, 2, 3), shifted by `base` to this polygon's
        // place in the shared vertex list.
        for (int i = 1; i + 1 < static_cast<int>(p.size()); ++i)
            tris.insert(tris.end(), {base, base + i, base + i + 1});
    }
    const int triCount = static_cast<int>(tris.size() / 3);
    // The triangles are marked walkable directly, without a slope test. That test depends on the
    // direction of the normal and would reject one of the two windings a layout may use.
    const std::vector<unsigned char> triAreas(static_cast<std::size_t>(triCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                              triAreas.data(), triCount, *hf, cfg.walkableClimb))
        return fail("rasterizing the ground");

    // --- filter and compact
    stage(0.15f, "filtering");
    // The filters must run before compaction, because the compact heightfield keeps only the spans
    // that are still walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);
    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return fail("compacting the heightfield");
    // Later stages read only the compact form, so the full heightfield is released early to lower
    // peak memory.
    hf.reset();

    // --- carve walls, erode, label areas (walls first so that erosion keeps agents off them)
    stage(0.25f, "carving walls and marking areas");
    const float halfHeight = s.agentHeight + 1.0f;
    for (const GroundPolygon& wall : layout.walls)
        MarkVolume(ctx, wall, y, halfHeight, RC_NULL_AREA, *chf);
    // Shrinks the floor from its outer borders as well as from the carved walls.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        return fail("eroding the walkable area");
    // Replaces Recast's generic walkable id with the default area. Null spans are skipped,
    // otherwise carved walls and the eroded margin would become floor again.
    for (int i = 0; i < chf->spanCount; ++i)
        if (chf->areas[i] != RC_NULL_AREA) chf->areas[i] = ToDetourArea(layout.defaultArea);
    for (const NavAreaVolume& v : layout.areas)
        MarkVolume(ctx, v.polygon, y, halfHeight, ToDetourArea(v.area), *chf);

    // --- regions and contours
    stage(0.4f, "building regions");
    // The region builder grows its regions from this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *chf)) return fail("building the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("building regions");
    stage(0.6f, "tracing contours");
    ContourSet cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("tracing contours");

    // --- polygons and detail
    stage(0.7f, "building polygons");
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return fail("building polygons");
    // Handled separately from a failed stage so that the message names the likely cause in the
    // layout.
    if (pmesh->npolys == 0)
        return {nullptr, Status::Failure("the layout leaves no walkable surface (walls or the "
                                         "agent radius cover it)")};
    // Vertex indices are 16 bits wide and 0xffff marks an unused slot. Detour would refuse such a
    // mesh without giving a reason.
    if (pmesh->nverts >= 0xffff)
        return {nullptr, Status::Failure("the navmesh has too many vertices for one tile")};
    stage(0.8f, "building the detail mesh");
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return fail("building the detail mesh");
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = kWalkablePolyFlag;

    // --- Detour data
    stage(0.9f, "creating the Detour mesh");
    // Zeroed, so optional inputs such as off-mesh connections stay absent. The pointers set below
    // are borrowed: `pmesh` and `dmesh` must live until dtCreateNavMeshData has copied them.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike their counterparts in `cfg`, which count cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("creating the Detour data");

    auto impl = std::make_unique<Impl>();
    impl->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds. After a failure it is still
    // ours, so it is freed here.
    if (!impl->mesh || dtStatusFailed(impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("initializing the Detour mesh");
    }
    impl->query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh. Impl declares the mesh first, so the query is
    // destroyed before it.
    if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kQueryNodes)))
        return fail("initializing the Detour query");
    impl->filter.setIncludeFlags(0xffff);
    impl->filter.setExcludeFlags(0);
    // Costs are stored under the shifted ids, 1 to 32, matching the ids written on the polygons.
    for (std::uint32_t a = 0; a <= kMaxNavArea; ++a)
        impl->filter.setAreaCost(ToDetourArea(a), layout.areaCosts[a]);
    impl->settings = s;
    impl->costs = layout.areaCosts;
    // These are the bounds of the voxel grid, so they include the padding: with cells of 0.25 they
    // reach 0.5 beyond the ground on each side.
    impl->boundsMin = glm::vec3(pmesh->bmin[0], pmesh->bmin[1], pmesh->bmin[2]);
    impl->boundsMax = glm::vec3(pmesh->bmax[0], pmesh->bmax[1], pmesh->bmax[2]);
    stage(1.0f, "done");
    // The constructor is private, so std::make_shared could not call it.
    return {std::shared_ptr<NavMesh>(new NavMesh(std::move(impl))), {}};
}

}  // namespace platform
