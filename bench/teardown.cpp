// Cost of tearing a scene down against its size: a map's hero spawn points, registered in the
// spawn-position map and children of one object. It should grow linearly: compare the time per
// point across the sizes.
#include <benchmark/benchmark.h>

#include <memory>

#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/scene/world.h"

namespace {

void BM_SpawnPointTeardown(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        platform::World world;
        auto map = std::make_shared<VYR::Maps::VYR_SO_HeroSpawnPositionsMap>();
        platform::GameObject& parent = world.CreateObject("HeroSpawnPoints");
        for (int i = 0; i < points; ++i) {
            platform::GameObject& o = world.CreateObject("HeroSpawnPoint", &parent.transform());
            auto& point = o.AddComponent<VYR::Spawning::VYR_HeroSpawnPosition_Controller>();
            point.SpawnPosition().Team = i % 2 ? ::Team::HELL : ::Team::HEAVEN;
            point.HeroSpawnPositionsMap = map;
            point.SetEnabled(false);
            point.SetEnabled(true);
        }
        state.ResumeTiming();
        world.Destroy(parent);
        world.Step(0.0f);
        benchmark::DoNotOptimize(map->HumanSpawnPositions().size());
    }
    state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_SpawnPointTeardown)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Arg(80'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
