// The lane game alone: the jungle map's match scene with its six wave spawners running for ten
// simulated minutes and no heroes, so waves meet and fight in every lane. Reports the wall time
// per simulated minute, the mean and worst frame, the peak of live minions, the scene objects
// and the heap in use at 1, 5 and 10 minutes, and the allocations per frame once the waves have
// reached their steady state (minutes 5 to 10).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "actors/minion/VYR_Minion_Actor.h"
#include "alloc_counter.h"
#include "content/match/match_scene.h"
#include "content/match/shared_assets.h"
#include "platform/log/log.h"
#include "platform/scenes/scene_manager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerMinute = 60 * 60;

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void BM_LaneWavesTenMinutes(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        platform::World world;
        if (const platform::Status installed =
                VYR::Content::SharedAssets::Install(world, VYR_DATA_DIR);
            !installed) {
            state.SkipWithError(installed.Message().c_str());
            return;
        }
        VYR::Content::RegisterMatchScene(platform::SceneManager::Of(world));
        platform::SceneManager::Of(world).Load(VYR::Content::kMatchLogicScene);

        double totalSeconds = 0.0, worst = 0.0;
        std::size_t peakLive = 0, steadyAllocs = 0;
        for (int frame = 1; frame <= 10 * kFramesPerMinute; ++frame) {
            const std::size_t allocsBefore = g_allocations;
            const auto start = Clock::now();
            world.Step(kFrame);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            totalSeconds += seconds;
            worst = std::max(worst, seconds);
            if (frame > 5 * kFramesPerMinute) steadyAllocs += g_allocations - allocsBefore;
            if (frame % 60 == 0) {
                std::size_t live = 0;
                for (auto* m : world.FindComponents<VYR::Actor::Minion::VYR_Minion_Actor>())
                    live += m->IsAlive() ? 1 : 0;
                peakLive = std::max(peakLive, live);
            }
            for (int minute : {1, 5, 10})
                if (frame == minute * kFramesPerMinute) {
                    const std::string m = std::to_string(minute) + "min";
                    state.counters["objects_" + m] = double(world.Objects().size());
                    state.counters["heapMB_" + m] = HeapMegabytes();
                }
        }
        const int frames = 10 * kFramesPerMinute;
        state.counters["wall_s_per_sim_min"] = totalSeconds / 10.0;
        state.counters["mean_step_us"] = 1e6 * totalSeconds / frames;
        state.counters["worst_step_us"] = 1e6 * worst;
        state.counters["peak_live_minions"] = double(peakLive);
        state.counters["allocs_per_steady_step"] =
            double(steadyAllocs) / double(5 * kFramesPerMinute);
    }
}
BENCHMARK(BM_LaneWavesTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
