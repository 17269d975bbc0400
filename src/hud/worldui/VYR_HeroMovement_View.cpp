/*
 * Turns the moving flag into a gradual animator blend, using one routine to raise the value and
 * one to lower it. Both work on runningAnimationTransitionSpeed, so each change of the flag stops
 * them before starting the one it needs.
 */
#include "hud/worldui/VYR_HeroMovement_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::WorldUI {

void VYR_HeroMovement_View::EnableView(::IMovable& modelData) {
    Listen(modelData.OnIsMoving(), [this](bool state) { HandleOnIsMoving(state); });
}

void VYR_HeroMovement_View::HandleOnIsMoving(bool state) {
    // Without this, a ramp still running would pull the shared value against the new one.
    StopRamps();
    if (state)
        _accelerationRoutine = StartRoutine(platform::Segment::Physics, _AccelerationCoroutine());
    else
        _decelerationRoutine = StartRoutine(platform::Segment::Physics, _DecelerationCoroutine());
}

void VYR_HeroMovement_View::StopRamps() {
    _accelerationRoutine.Stop();
    _decelerationRoutine.Stop();
}

void VYR_HeroMovement_View::WriteSpeed() {
    if (platform::Animator* animator = HeroAnimator())
        animator->SetFloat(VYR_AnimationsConstants::Float_Speed, runningAnimationTransitionSpeed);
}

// The bound is tested before the step: from 0 with an increment of 0.3 it writes 0.3, 0.6, 0.9 and
// 1.2, then ends.
platform::Routine VYR_HeroMovement_View::_AccelerationCoroutine() {
    while (_accelerationIncrement > 0.0f && runningAnimationTransitionSpeed < 1.0f) {
        runningAnimationTransitionSpeed += _accelerationIncrement;
        WriteSpeed();
        co_await platform::NextTick{};
    }
}

// From 0.5 with an increment of 0.3 it writes 0.2 and -0.1, then ends.
platform::Routine VYR_HeroMovement_View::_DecelerationCoroutine() {
    while (_accelerationIncrement > 0.0f && runningAnimationTransitionSpeed > 0.0f) {
        runningAnimationTransitionSpeed -= _accelerationIncrement;
        WriteSpeed();
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Views::WorldUI
