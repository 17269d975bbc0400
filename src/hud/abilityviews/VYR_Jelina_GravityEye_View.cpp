/*
 * Starts a timed cast when the ability begins to run; a stop does nothing here, because the
 * TimedCast routine ends the cast itself.
 */
#include "hud/abilityviews/VYR_Jelina_GravityEye_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Abilities {

void VYR_Jelina_GravityEye_View::RunView(bool isRunning) {
    const auto* ability = Ability();
    if (!isRunning || !ability) return;
    _mainRoutine =
        StartRoutine(platform::Segment::Frame,
                     TimedCast(VYR_AnimationsConstants::Trigger_Ability2, ability->_castDuration));
}

}  // namespace VYR::Views::Abilities
