// Measures how much of World::Step went into physics steps: as the last service of every
// physics step it records when the step's work was done. World::Step runs all due physics steps
// before the frame, so the last such time minus the start of Step is the physics share.
#pragma once

#include <chrono>
#include <limits>

#include "platform/scene/world.h"

namespace platform {

class StepProbe : public WorldService {
  public:
    using WallClock = std::chrono::steady_clock;

    int Order() const override { return std::numeric_limits<int>::max(); }
    void PhysicsStep(World&, float) override {
        lastPhysicsEnd_ = WallClock::now();
        ++steps_;
    }

    /// Call just before World::Step.
    void BeginStep(WallClock::time_point start) {
        stepStart_ = start;
        lastPhysicsEnd_ = start;
        steps_ = 0;
    }
    double PhysicsSeconds() const {
        return std::chrono::duration<double>(lastPhysicsEnd_ - stepStart_).count();
    }
    int PhysicsSteps() const { return steps_; }

  private:
    WallClock::time_point stepStart_{}, lastPhysicsEnd_{};
    int steps_ = 0;
};

}  // namespace platform
