// The hero's running blend: on OnIsMoving the animator float "SPEED" ramps towards 1 (moving) or
// 0 (stopped) by `_accelerationIncrement` per physics step, starting from wherever the previous
// ramp left it, so starting and stopping in quick succession reverses the blend. Not clamped:
// a ramp ends at the first value >= 1 (or <= 0), which may pass the bound by less than one
// increment.
#pragma once

#include "core/interfaces/IMovable.h"
#include "hud/worldui/VYR_Hero_View.h"
#include "platform/routines/scheduler.h"

namespace VYR::Views::WorldUI {

class VYR_HeroMovement_View : public VYR_Hero_View<::IMovable> {
  public:
    /// The blend written to "SPEED"; starts at 0.
    float runningAnimationTransitionSpeed = 0.0f;
    /// Added (or taken) per physics step; a ramp with no positive increment ends at once.
    float _accelerationIncrement = 0.1f;

  protected:
    void EnableView(::IMovable& modelData) override;
    void DisableView(::IMovable&) override { StopRamps(); }

  private:
    void HandleOnIsMoving(bool state);
    void StopRamps();
    void WriteSpeed();
    platform::Routine _AccelerationCoroutine();
    platform::Routine _DecelerationCoroutine();

    platform::RoutineHandle _accelerationRoutine;
    platform::RoutineHandle _decelerationRoutine;
};

}  // namespace VYR::Views::WorldUI
