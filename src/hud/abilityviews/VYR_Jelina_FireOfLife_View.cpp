/*
 * Plays the queen-mode toggle as two coroutines, one per direction, which share the hero's
 * animator, the two hand flames and CastDuration. RunView only starts the routine for the new
 * direction and keeps its handle. The animator and the flames are looked up and checked again at
 * each use, because either may be gone after a wait.
 */
#include "hud/abilityviews/VYR_Jelina_FireOfLife_View.h"

#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"

namespace VYR::Views::Abilities {

using Anim = VYR_AnimationsConstants;

void VYR_Jelina_FireOfLife_View::RunView(bool isRunning) {
    if (isRunning)
        _mainRoutine = StartRoutine(platform::Segment::Frame, _SwitchOnCoroutine());
    else
        _switchOff = StartRoutine(platform::Segment::Frame, _SwitchOffCoroutine());
}

float VYR_Jelina_FireOfLife_View::CastDuration() const {
    const auto* ability = Ability();
    // Without an ability the duration is 0, so the switch-off loop is skipped and the flames hide
    // after its single frame of waiting.
    return ability ? ability->_castDuration : 0.0f;
}

void VYR_Jelina_FireOfLife_View::ShowFlames(bool shown) const {
    for (const auto& flame : {_rightHandFlame, _leftHandFlame})
        if (platform::GameObject* f = flame.Get()) f->SetActive(shown);
}

platform::Routine VYR_Jelina_FireOfLife_View::_SwitchOnCoroutine() {
    SetTrigger(Anim::Trigger_Ability3);
    ShowFlames(true);
    co_await WaitElapsed(CastDuration());
    if (platform::Animator* animator = HeroAnimator()) {
        animator->SetBool(QueenModeBool, true);
        animator->SetFloat(QueenModeFloat, 1.0f);
    }
    Disengage();
}

platform::Routine VYR_Jelina_FireOfLife_View::_SwitchOffCoroutine() {
    Disengage();
    SetTrigger(Anim::Trigger_Ability3);
    co_await platform::NextTick{};
    // Counts the frame just waited. With a cast of 0.5 s and frames of 0.125 s the loop writes
    // 0.375, 0.25 and 0.125, then ends at 0.5.
    float elapsed = world().Time().DeltaTime();
    const float castDuration = CastDuration();
    while (elapsed < castDuration) {
        if (platform::Animator* animator = HeroAnimator())
            animator->SetFloat(QueenModeFloat, castDuration - elapsed);
        co_await platform::NextTick{};
        elapsed += world().Time().DeltaTime();
    }
    ShowFlames(false);
    if (platform::Animator* animator = HeroAnimator()) animator->SetBool(QueenModeBool, false);
    Disengage();
}

}  // namespace VYR::Views::Abilities
