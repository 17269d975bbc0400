// Simulation time: frame time, physics-step time and counters. Game code never reads a wall clock.
#pragma once

#include <cstdint>

namespace platform {

struct Clock {
    /// Seconds of simulated time at the current frame (the sum of frame deltas).
    double time = 0.0;
    /// Seconds of simulated time at the current physics step.
    double fixedTime = 0.0;
    /// Duration of the current frame, seconds.
    float deltaTime = 0.0f;
    /// Duration of one physics step, seconds (default 0.02).
    float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;
    std::uint64_t physicsStepCount = 0;
    bool inPhysicsStep = false;

    /// The step duration of the segment running now (physics step or frame).
    float DeltaTime() const { return inPhysicsStep ? fixedDeltaTime : deltaTime; }
    /// The time of the segment running now.
    double Now() const { return inPhysicsStep ? fixedTime : time; }
    double TimeSinceStart() const { return time; }
};

}  // namespace platform
