/*
 * Runs a cast as two routines: one on frames for the trigger, sound and disengage, one on physics
 * steps for the gust. RunView(false) does nothing, so the disengage comes from the timed wait.
 */
#include "hud/abilityviews/VYR_Jelina_C2_WingsOfTheWind_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Jelina_C2_WingsOfTheWind_View::RunView(bool isRunning) {
    if (!isRunning || !Ability()) return;
    _mainRoutine = StartRoutine(platform::Segment::Frame, _CastCoroutine());
}

platform::Routine VYR_Jelina_C2_WingsOfTheWind_View::_CastCoroutine() {
    const auto* ability = Ability();
    // Copied before the wait, after which the ability is not read again.
    const float castDuration = ability->_castDuration;
    SetTrigger(VYR_AnimationsConstants::Trigger_Ability2);
    PlayClip(OwnAudioSource(), 0);
    StartRoutine(platform::Segment::Physics, _GustCoroutine(ability->_pushStartDelay));
    co_await WaitElapsed(castDuration);
    Disengage();
}

platform::Routine VYR_Jelina_C2_WingsOfTheWind_View::_GustCoroutine(float delay) {
    co_await WaitElapsed(delay);
    PlayParticle(0);
}

}  // namespace VYR::Views::Abilities
