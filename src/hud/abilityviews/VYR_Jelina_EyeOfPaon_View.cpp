#include "hud/abilityviews/VYR_Jelina_EyeOfPaon_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

using Anim = VYR_AnimationsConstants;

void VYR_Jelina_EyeOfPaon_View::Initialize() {
    auto* ability = Ability();
    if (!ability) return;
    // Released with the view's other subscriptions when it is disabled; the base initializes
    // an enabled view of an initialized model again on each enable, so there is one at a time.
    Listen(ability->OnDash(), [this](bool dashing) {
        if (dashing)
            Engage(Anim::Trigger_Ability1_Sub1);
        else
            Disengage();
    });
}

void VYR_Jelina_EyeOfPaon_View::RunView(bool isRunning) {
    const auto* ability = Ability();
    if (!isRunning || !ability) return;
    _mainRoutine = StartRoutine(platform::Segment::Frame,
                                TimedCast(Anim::Trigger_Ability1, ability->_castDuration));
}

}  // namespace VYR::Views::Abilities
