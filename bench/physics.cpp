// Collision world costs on a lane-sized scene: 300 moving unit colliders, 30 trigger volumes
// (15 tower-like and static, 15 following units like minion sight), 5 static wall boxes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/device/random.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/scene/world.h"

using namespace platform;

namespace {

constexpr int kUnits = 300;
constexpr int kVolumes = 30;
constexpr int kWalls = 5;
constexpr float kHalfMap = 60.0f;
constexpr int kUnitLayer = 9;
constexpr int kVolumeLayer = 8;
constexpr int kWallLayer = 10;

// Sits on each trigger volume and tallies what is delivered to it; Scene::Events adds up the
// tallies after a run.
class CountingListener : public Component, public ITriggerListener {
  public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    int enters = 0, exits = 0;
};

struct Scene {
    World world;
    // Refers to the physics world obtained from world, so world must be declared first: members
    // are initialised in declaration order.
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    std::vector<Transform*> movers;
    std::vector<glm::vec3> velocity;
    // The fixed seed makes each Scene in a given build start with the same layout, so the
    // benchmarks below measure the same arrangement.
    Random rng{7};

    Scene() {
        for (int i = 0; i < kUnits; ++i) {
            GameObject& o = world.CreateObject("unit");
            o.SetLayer(kUnitLayer);
            o.transform().SetPosition(RandomGround());
            if (i % 2)
                o.AddComponent<SphereCollider>().SetRadius(0.5f);
            else
                o.AddComponent<CapsuleCollider>();
            // Units are added before any volume, so the first kUnits entries of movers are exactly
            // the units. BM_OverlapSphere relies on this when it picks its centres.
            AddMover(o.transform());
        }
        for (int i = 0; i < kVolumes; ++i) {
            GameObject& o = world.CreateObject("volume");
            o.SetLayer(kVolumeLayer);
            o.transform().SetPosition(RandomGround());
            auto& v = o.AddComponent<SphereCollider>();
            // Odd volumes have radius 6 and stay still, while even ones have radius 4 and get a
            // velocity of their own below, 15 of each.
            v.SetRadius(i % 2 ? 6.0f : 4.0f);
            v.SetIsTrigger(true);
            // Only the unit layer is in the mask, so volumes are not set up to react to walls or
            // to one another.
            v.SetTriggerMask(LayerBit(kUnitLayer));
            o.AddComponent<CountingListener>();
            if (i % 2 == 0) AddMover(o.transform());
        }
        for (int i = 0; i < kWalls; ++i) {
            GameObject& o = world.CreateObject("wall");
            o.SetLayer(kWallLayer);
            o.transform().SetPositionAndRotation(RandomGround(),
                                                 YawRotation(rng.Range(0.0f, 180.0f)));
            o.AddComponent<BoxCollider>().SetSize({20, 3, 2});
        }
        // Brings the physics world up to date with the poses set above. The ray, sphere cast and
        // overlap benchmarks never synchronise themselves, so they depend on this call.
        physics.SyncTransforms();
    }
    glm::vec3 RandomGround() {
        return {rng.Range(-kHalfMap, kHalfMap), 0, rng.Range(-kHalfMap, kHalfMap)};
    }
    // Appends to both vectors together, because Move pairs movers[i] with velocity[i].
    void AddMover(Transform& t) {
        movers.push_back(&t);
        // About 4 world units per second at 0.02 s per step.
        velocity.emplace_back(rng.Range(-0.08f, 0.08f), 0, rng.Range(-0.08f, 0.08f));
    }
    // Moves everything one step and bounces it at the map's border on x and z. A position past the
    // border is still written, and the reversed velocity brings it back on the next step: 59.97 +
    // 0.08 gives 60.05, then 59.97 again. Since a mover starts inside and overshoots by no more
    // than one step, it does not get stuck flipping outside.
    void Move() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            glm::vec3 p = movers[i]->Position() + velocity[i];
            for (int a : {0, 2})
                if (p[a] < -kHalfMap || p[a] > kHalfMap) velocity[i][a] = -velocity[i][a];
            movers[i]->SetPosition(p);
        }
    }
    int Events() const {
        int n = 0;
        for (auto* l : world.FindComponents<CountingListener>()) n += l->enters + l->exits;
        return n;
    }
};

void BM_MoveOnly(benchmark::State& state) {
    // Serves as the baseline for BM_PhysicsStep and BM_SyncTransforms, whose loops also contain
    // Move: subtract this time to get the physics part alone.
    Scene scene;
    for (auto _ : state) scene.Move();
}
BENCHMARK(BM_MoveOnly);

// The physics step: re-read every pose, rebuild the grid, diff 30 volumes, deliver events.
void BM_PhysicsStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // Moving comes first so that each step has changed poses to work on; with nothing moving,
        // overlaps would stay the same and there would be no further enters or exits to deliver.
        scene.Move();
        scene.physics.PhysicsStep(scene.world, 0.02f);
    }
    // Divides the total by the iteration count, so 500 events over 1000 steps show as 0.5.
    state.counters["events/step"] =
        benchmark::Counter(scene.Events(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep);

// The frame synchronisation alone (no trigger work).
void BM_SyncTransforms(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Move();
        scene.physics.SyncTransforms();
    }
}
BENCHMARK(BM_SyncTransforms);

// A hero's target search: everything within 7 units of a unit.
void BM_OverlapSphere(benchmark::State& state) {
    Scene scene;
    std::vector<Collider*> out;
    std::size_t found = 0, i = 0;
    for (auto _ : state) {
        // The index wraps at kUnits and not at movers.size(), which keeps the moving volumes at
        // the end of the list from being used as centres. Nothing moves in this loop, so the same
        // 300 searches repeat.
        const glm::vec3 c = scene.movers[i++ % kUnits]->Position();
        found += scene.physics.OverlapSphere(c, 7.0f, LayerBit(kUnitLayer), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverlapSphere);

// Rays across the ground at unit height, up to 60 units long.
void BM_Raycast(benchmark::State& state) {
    Scene scene;
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    // The rays are prepared up front so that random numbers and normalisation are not timed.
    // Origins and directions both have y = 0, so the rays run level.
    for (int i = 0; i < 256; ++i)
        rays.emplace_back(scene.RandomGround(),
                          glm::normalize(glm::vec3(scene.rng.Range(-1.0f, 1.0f), 0,
                                                   scene.rng.Range(-1.0f, 1.0f))));
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [o, d] = rays[i++ % rays.size()];
        // Adds 1 for a hit and 0 for a miss, so the average below is a fraction between 0 and 1.
        hits += scene.physics.Raycast(o, d, 60.0f).has_value();
    }
    state.counters["hit rate"] =
        benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Raycast);

// A tap: a steep camera ray onto the battlefield.
void BM_RaycastTap(benchmark::State& state) {
    Scene scene;
    std::vector<glm::vec3> targets;
    for (int i = 0; i < 256; ++i) targets.push_back(scene.RandomGround());
    std::size_t i = 0;
    for (auto _ : state) {
        const glm::vec3 target = targets[i++ % targets.size()];
        // The eye is 25 above and 12 behind the target, about 27.7 units away. The direction is
        // passed at that full length, not normalised as in BM_Raycast.
        const glm::vec3 eye = target + glm::vec3(0, 25, -12);
        benchmark::DoNotOptimize(scene.physics.Raycast(eye, target - eye, 100.0f));
    }
}
BENCHMARK(BM_RaycastTap);

// A skill shot's path: radius 0.5 over 15 units.
void BM_SphereCast(benchmark::State& state) {
    Scene scene;
    std::vector<std::pair<glm::vec3, glm::vec3>> casts;
    for (int i = 0; i < 256; ++i)
        casts.emplace_back(scene.RandomGround(),
                           glm::normalize(glm::vec3(scene.rng.Range(-1.0f, 1.0f), 0,
                                                    scene.rng.Range(-1.0f, 1.0f))));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [o, d] = casts[i++ % casts.size()];
        // Keeps the result in use, so the compiler cannot drop the cast as dead work.
        benchmark::DoNotOptimize(scene.physics.SphereCast(o, 0.5f, d, 15.0f));
    }
}
BENCHMARK(BM_SphereCast);

}  // namespace

BENCHMARK_MAIN();
