/*
 * Counts each of the two waits in _routinesStarted as its body begins, so waits still pending are
 * included.
 */
#include "hud/abilityviews/VYR_Adae_AutoAttack_View.h"

namespace VYR::Views::Abilities {

void VYR_Adae_AutoAttack_View::Start() {
    for (int i = 0; i < 2; ++i) StartRoutine(platform::Segment::Frame, _WaitCoroutine());
}

platform::Routine VYR_Adae_AutoAttack_View::_WaitCoroutine() {
    ++_routinesStarted;
    co_await platform::WaitSeconds{1.0f};
}

}  // namespace VYR::Views::Abilities
