// The cooldown countdown shared by hero and non-hero abilities, per frame:
//   first step: USED, CooldownCountdown = Cooldown
//   every step (the first included): a countdown at or below 0 ends it (IsOnCooldown = false,
//   then USABLE); otherwise the frame time is taken off and it waits one frame.
// So the first decrement happens in the frame the cooldown starts, and the countdown may end
// slightly below 0. Setting IsOnCooldown false resets through the controller, which stops this
// very routine: the rest of that step still runs.
#pragma once

#include "actors/abilities/AbilityInterfaces.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/time/clock.h"

namespace VYR::Controllers::Abilities {

platform::Routine CountDownCooldown(platform::Ref<IHeroAbility> ability,
                                    const platform::Clock& clock);
platform::Routine CountDownCooldown(platform::Ref<INPCAbility> ability,
                                    const platform::Clock& clock);

}  // namespace VYR::Controllers::Abilities
