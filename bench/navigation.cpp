// Navigation costs on the real map: navmesh build, the crowd with 150 agents on the lanes, and
// single Detour queries. Target: a crowd step under 1 ms in Release.
#include "platform/navigation/navigation.h"

#include <benchmark/benchmark.h>

#include "content/map/map_builder.h"
#include "content/map/map_navmesh.h"
#include "content/map/map_shapes.h"
#include "jungle_lanes.h"
#include "platform/navigation/nav_agent.h"

namespace {

using bench::At;
using bench::Jungle;
using VYR::Content::MapLayout;

/// Walks a lane like a minion: the enemy towers in order, then the enemy nexus, then home again.
class LaneWalker : public platform::Component {
  public:
    // The list must not be empty, as Next() indexes it and divides by its size. RouteOf always
    // supplies at least the nexus and the spawn point.
    LaneWalker(std::vector<glm::vec2> targets) : targets_(std::move(targets)) {}

  protected:
    void Start() override { Next(); }
    void FixedUpdate() override {
        // The pending check comes first, so the distance is acted on only once the path to the new
        // target is there. Within 3 units a target counts as reached.
        if (!agent_->PathPending() && agent_->RemainingDistance() < 3.0f) Next();
    }

  private:
    // Sends the agent to the current target and then advances, so index_ already names the one
    // after it. With five targets, index 4 wraps to 0 and the walk begins again. Start() must come
    // through here before FixedUpdate uses agent_.
    void Next() {
        agent_ = GetComponent<platform::NavAgent>();
        agent_->SetDestination(At(targets_[index_]));
        index_ = (index_ + 1) % targets_.size();
    }
    std::vector<glm::vec2> targets_;
    std::size_t index_ = 0;
    platform::NavAgent* agent_ = nullptr;
};

/// 25 agents per lane and team, strung out along their own half of the road.
void AddLaneWalkers(platform::World& world, const MapLayout& map) {
    // Two teams, three lanes and 25 walkers each make the 150 agents.
    for (std::size_t team = 0; team < 2; ++team) {
        for (std::size_t lane = 0; lane < 3; ++lane) {
            const bench::LaneRoute route = bench::RouteOf(map, team, lane);
            for (int i = 0; i < 25; ++i) {
                // Every 2.5 units along the road, starting 12 units out of the base.
                const glm::vec2 p = bench::PointAlong(route.road, 12.0f + 2.5f * float(i));
                platform::GameObject& o = world.CreateObject("Walker");
                // The walkers are shifted by -1, 0 or 1 along x, so they do not stand in single
                // file.
                o.transform().SetPosition(At(p + glm::vec2(float(i % 3) - 1.0f, 0.0f)));
                auto& agent = o.AddComponent<platform::NavAgent>();
                // Speeds run from 3.5 to 3.98, with the faster agents starting further along the
                // road, so a group stretches out as it walks.
                agent.SetSpeed(3.5f + 0.02f * float(i));
                agent.SetRadius(0.5f);
                o.AddComponent<LaneWalker>(route.targets);
            }
        }
    }
}

void BM_BuildJungleNavMesh(benchmark::State& state) {
    // The layout is converted once, outside the loop, so only the build itself is timed.
    const platform::NavMeshLayout layout = VYR::Content::ToNavMeshLayout(*Jungle());
    int polygons = 0;
    for (auto _ : state) {
        const auto built = platform::NavMesh::Build(layout);
        if (!built) state.SkipWithError(built.status.Message().c_str());
        // SkipWithError does not leave the loop body, so a failed build still gets here and must
        // not touch its mesh.
        polygons = built ? built.mesh->PolygonCount() : 0;
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildJungleNavMesh)->Unit(benchmark::kMillisecond);

void BM_Crowd150LaneAgentsPhysicsStep(benchmark::State& state) {
    platform::World world;
    if (!VYR::Content::BuildMap(world, Jungle())) return state.SkipWithError("map failed");
    AddLaneWalkers(world, *Jungle());
    // Argument: seconds walked before measuring (at 30 s the waves of both teams meet on every
    // lane).
    for (int i = 0; i < int(state.range(0) / 0.02); ++i) world.RunPhysicsStep();
    // The warm-up took 500 steps for argument 10 (10 / 0.02) and 1500 for 30. Measuring carries on
    // from there with the crowd still walking, so each iteration times a slightly later moment.
    for (auto _ : state) world.RunPhysicsStep();
    state.counters["agents"] = world.GetService<platform::Navigation>()->AgentCount();
}
BENCHMARK(BM_Crowd150LaneAgentsPhysicsStep)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

// Keeps the world together with the mesh built for it, so both live as long as the queries need
// them.
struct Queries {
    platform::World world;
    std::shared_ptr<platform::NavMesh> mesh;
    Queries() { mesh = VYR::Content::BuildMap(world, Jungle()).scene->navMesh; }
};
// The map is built on the first call and then shared by the query benchmarks. Each calls this
// before its loop, so the build is never timed.
Queries& SharedQueries() {
    static Queries q;
    return q;
}

void BM_AreaMaskAt(benchmark::State& state) {
    const platform::NavMesh& mesh = *SharedQueries().mesh;
    // The query point moves by 0.37 along a slanted line from x -58 to just past 58 and starts
    // over, which gives about 315 different positions instead of one repeated lookup.
    float x = -58.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.AreaMaskAt({x, 0.0f, -x * 0.5f}));
        x = x > 58.0f ? -58.0f : x + 0.37f;
    }
}
BENCHMARK(BM_AreaMaskAt);

void BM_SamplePosition(benchmark::State& state) {
    const platform::NavMesh& mesh = *SharedQueries().mesh;
    // The same sweep along x on a flatter line, with z running from -17.4 to about 17.4.
    float x = -58.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.SamplePosition({x, 0.0f, x * 0.3f}, 2.0f));
        x = x > 58.0f ? -58.0f : x + 0.37f;
    }
}
BENCHMARK(BM_SamplePosition);

void BM_FindClosestEdge(benchmark::State& state) {
    const platform::NavMesh& mesh = *SharedQueries().mesh;
    // Here x stays at -50 and z moves from -40 to just past 30 in steps of 0.41, about 170
    // positions.
    float z = -40.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindClosestEdge({-50.0f, 0.0f, z}, 3.0f));
        z = z > 30.0f ? -40.0f : z + 0.41f;
    }
}
BENCHMARK(BM_FindClosestEdge);

void BM_FindPathBaseToBase(benchmark::State& state) {
    const platform::NavMesh& mesh = *SharedQueries().mesh;
    const MapLayout& map = *Jungle();
    // One fixed query repeated, unlike the moving points above: from the first hero spawn of one
    // team to the other team's nexus.
    const glm::vec3 from = At(map.teams[VYR::Content::kHell].heroSpawns[0].position);
    const glm::vec3 to = At(map.teams[VYR::Content::kHeaven].nexus.position);
    for (auto _ : state) benchmark::DoNotOptimize(mesh.FindPath(from, to));
}
BENCHMARK(BM_FindPathBaseToBase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
