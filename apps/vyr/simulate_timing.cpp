/*
 * Collects the step seconds kept by the navigation and physics services and prints them beside the
 * run's wall time. Game logic is not measured itself: it is what remains of the wall time after
 * both steps, so whatever the two services do not count lands there.
 */
#include "simulate_timing.h"

#include <malloc.h>
#include <sys/resource.h>

#include "errors.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"

namespace vyr_app {

StepTiming ReadStepTiming(const platform::World& world, double wall) {
    StepTiming t;
    t.wall = wall;
    // A world without one of the services leaves that field at 0.
    if (const auto* nav = world.GetService<platform::Navigation>()) t.crowd = nav->StepSeconds();
    if (const auto* physics = world.GetService<platform::PhysicsWorld>())
        t.collision = physics->StepSeconds();
    return t;
}

void PrintStepTiming(const StepTiming& t, double simulatedSeconds) {
    WriteErrorFormat("timing: %.3f s wall, %.0fx real time\n", t.wall,
                     t.wall > 0 ? simulatedSeconds / t.wall : 0.0);
    // With 3 s of game logic against 2 s of engine time the line shows +50 %.
    const double engine = t.crowd + t.collision;
    WriteErrorFormat(
        "timing: crowd %.3f s, collision %.3f s, game logic %.3f s (%+.0f %% against "
        "crowd and collision)\n",
        t.crowd, t.collision, t.Game(), engine > 0 ? (t.Game() / engine - 1.0) * 100.0 : 0.0);
    // The heap still in use at the end tells slow growth (lists that only get longer) apart
    // from the allocator's high-water mark.
    rusage usage{};
    // uordblks leaves out the blocks obtained by mmap, which hblkhd counts, hence the sum below.
    const struct mallinfo2 heap = mallinfo2();
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        WriteErrorFormat("memory: peak RSS %.1f MB, heap in use at the end %.2f MB\n",
                         static_cast<double>(usage.ru_maxrss) / 1024.0,
                         static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0));
    if (simulatedSeconds <= 0) return;
    // 120 simulated seconds give a factor of 500, so 4 s of wall time print as 2000 ms.
    const double perMinute = 60.0 / simulatedSeconds * 1000.0;
    WriteErrorFormat(
        "timing per simulated minute: %.1f ms wall, crowd %.1f ms, collision %.1f ms, "
        "game logic %.1f ms\n",
        t.wall * perMinute, t.crowd * perMinute, t.collision * perMinute, t.Game() * perMinute);
}

}  // namespace vyr_app
