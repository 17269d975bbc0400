// The lane scenario at match scale: 200 navigation agents walk the jungle map's lanes at 30 Hz,
// each re-planning its path every 15 ticks and searching for targets with an overlap sphere
// every tick, for 1800 ticks (a minute). Target: 0.25 ms per tick in Release.
// Also counts the heap allocations of the ticks after the first second: the searches and the
// crowd make none; what remains is the grid's cell lists growing to a new peak.
// Argument: the walkers' Avoidance (0 Full, 1 Lane); the crowd is sized like a match's (the
// agents and a quarter more).
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "content/map/map_navmesh.h"
#include "jungle_lanes.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

namespace {

constexpr int kAgents = 200;
constexpr int kTicks = 1800;
constexpr int kRepathTicks = 15;
constexpr float kSightRadius = 7.0f;
constexpr int kUnitLayer = 9;
constexpr int kWarmUpTicks = 30;

class Walker : public platform::Component {
  public:
    // The phase is the starting value of the tick count, which spreads the re-planning over time.
    // With phases of i % 15 across 200 walkers, 13 or 14 of them share each phase instead of all
    // 200 asking for a path on the same tick.
    Walker(std::vector<glm::vec2> targets, int phase)
        : targets_(std::move(targets)), tick_(phase) {}
    std::size_t seen = 0;
    std::size_t legs = 0;  // targets reached: how well the crowd flows

  protected:
    void Start() override {
        agent_ = GetComponent<platform::NavAgent>();
        physics_ = &platform::PhysicsWorld::Of(world());
        found_.reserve(kAgents);  // the search's own buffers are the ones counted
        agent_->SetDestination(bench::At(targets_[index_]));
    }
    void FixedUpdate() override {
        if (!agent_->PathPending() && agent_->RemainingDistance() < 3.0f) {
            index_ = (index_ + 1) % targets_.size();
            ++legs;
            agent_->SetDestination(bench::At(targets_[index_]));
        } else if (++tick_ % kRepathTicks == 0) {
            agent_->SetDestination(bench::At(targets_[index_]));
        }
        seen += physics_->OverlapSphere(transform().Position(), kSightRadius,
                                        platform::LayerBit(kUnitLayer), found_);
    }

  private:
    std::vector<glm::vec2> targets_;
    std::vector<platform::Collider*> found_;
    std::size_t index_ = 0;
    int tick_;
    platform::NavAgent* agent_ = nullptr;
    platform::PhysicsWorld* physics_ = nullptr;
};

std::shared_ptr<platform::NavMesh> JungleMesh() {
    // Built on the first call and then shared by every run. A failed build is kept too, as a null
    // pointer, which the benchmark checks before it does anything else.
    static const std::shared_ptr<platform::NavMesh> mesh =
        platform::NavMesh::Build(VYR::Content::ToNavMeshLayout(*bench::Jungle())).mesh;
    return mesh;
}

// Agents alternate teams and lanes, strung out along their own half of the road.
void AddWalkers(platform::World& world, platform::Avoidance avoidance) {
    const VYR::Content::MapLayout& map = *bench::Jungle();
    for (int i = 0; i < kAgents; ++i) {
        // Six consecutive values of i cover each pair of team and lane once, and rank counts these
        // rounds. For example, i = 7 gives team 1, lane 0, rank 1. The last rank, 33, holds only i
        // = 198 and 199.
        const std::size_t team = std::size_t(i % 2), lane = std::size_t(i / 2 % 3);
        const int rank = i / 6;
        const bench::LaneRoute route = bench::RouteOf(map, team, lane);
        const glm::vec2 p = bench::PointAlong(route.road, 12.0f + 1.8f * float(rank));
        platform::GameObject& o = world.CreateObject("Walker");
        o.SetLayer(kUnitLayer);
        // Shifts walkers by -1, 0 or 1 along x in turn, so that neighbouring ranks do not stand in
        // one exact line.
        o.transform().SetPosition(bench::At(p + glm::vec2(float(rank % 3) - 1.0f, 0.0f)));
        auto& agent = o.AddComponent<platform::NavAgent>();
        // Speeds run from 3.5 at rank 0 to 4.16 at rank 33, so walkers on a lane drift relative to
        // each other instead of keeping their spacing.
        agent.SetSpeed(3.5f + 0.02f * float(rank));
        agent.SetRadius(0.5f);
        agent.SetAvoidanceQuality(avoidance);
        o.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        o.AddComponent<Walker>(route.targets, i % kRepathTicks);
    }
}

void BM_LaneScenario200Agents(benchmark::State& state) {
    if (!JungleMesh()) return state.SkipWithError("navmesh failed");
    std::size_t seen = 0, legs = 0, steadyAllocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<platform::World>(platform::WorldOptions{1, 1.0f / 30.0f});
        world->AddService<platform::Navigation>(platform::NavigationSettings{kAgents * 5 / 4})
            .SetNavMesh(JungleMesh());
        platform::PhysicsWorld::Of(*world);
        AddWalkers(*world, static_cast<platform::Avoidance>(state.range(0)));
        state.ResumeTiming();
        std::size_t allocsBefore = 0;
        for (int t = 0; t < kTicks; ++t) {
            if (t == kWarmUpTicks) allocsBefore = g_allocations;
            world->RunPhysicsStep();
        }
        steadyAllocs += g_allocations - allocsBefore;
        state.PauseTiming();
        for (const Walker* w : world->FindComponents<Walker>()) {
            seen += w->seen;
            legs += w->legs;
        }
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per tick"] = benchmark::Counter(
        kTicks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["legs/agent"] =
        benchmark::Counter(double(legs) / kAgents, benchmark::Counter::kAvgIterations);
    state.counters["allocs/steady tick"] = benchmark::Counter(
        double(steadyAllocs) / double(kTicks - kWarmUpTicks), benchmark::Counter::kAvgIterations);
    state.counters["seen/agent/tick"] = benchmark::Counter(double(seen) / double(kAgents * kTicks),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaneScenario200Agents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
