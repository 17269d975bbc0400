// Where the wall-clock time of a headless run went: the crowd (navigation) step, the collision
// step and everything else, which is the game's own logic (components, routines, the loop).
// Printed on stderr: it is not part of the deterministic report.
#pragma once

#include "platform/scene/world.h"

namespace vyr_app {

struct StepTiming {
    double wall = 0.0;       ///< the whole run of frames
    double crowd = 0.0;      ///< Navigation's steps (DetourCrowd and the agents' sync)
    double collision = 0.0;  ///< PhysicsWorld's steps (pose sync, trigger volumes and their calls)
    double Game() const { return wall - crowd - collision; }
};

/// Reads the services' step times; the world must have run with SetStepTiming(true).
StepTiming ReadStepTiming(const platform::World& world, double wall);

/// Writes the "timing: ..." lines to the error stream: totals, shares and costs per simulated
/// minute.
void PrintStepTiming(const StepTiming& timing, double simulatedSeconds);

}  // namespace vyr_app
