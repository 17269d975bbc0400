/*
 * Ends a monster's stun by a timer that each new raise restarts.
 */
#include "jungle/VYR_CrowdControl_Controller.h"

namespace VYR::Controllers::CrowdControl {

void VYR_CrowdControl_Controller::OnEnable() {
    auto* monster = Actor();
    if (!monster) return;
    Listen(monster->OnIsStun(), [this](bool isStun) {
        if (!isStun) return;
        // The old timer must go first: for raises at 0 s and 0.6 s it would clear the stun at 1.0
        // s instead of 1.6 s.
        _stunCoroutine.Stop();
        _stunCoroutine = StartRoutine(platform::Segment::Frame, _StunCoroutine(kStunSeconds));
    });
}

platform::Routine VYR_CrowdControl_Controller::_StunCoroutine(float duration) {
    co_await platform::WaitSeconds{duration};
    if (auto* monster = Actor()) monster->SetIsStun(false);
}

}  // namespace VYR::Controllers::CrowdControl
