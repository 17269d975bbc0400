// The cooldown countdown shared by hero and non-hero abilities, per frame:
//   first step: USED, CooldownCountdown = Cooldown
//   every step (the first included): a countdown at or below 0 ends it (IsOnCooldown = false,
//   then USABLE); otherwise the frame time is taken off and it waits one frame.
// So the first decrement happens in the frame the cooldown starts, and the countdown may end
// slightly below 0. Setting IsOnCooldown false resets through the controller, which stops this
// very routine: the rest of that step still runs.
#pragma once

#include "actors/abilities/AbilityEnums.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/time/clock.h"

namespace VYR::Controllers::Abilities {

template <class Model>
platform::Routine CountDownCooldown(platform::Ref<Model> model, const platform::Clock& clock) {
    Model* m = model.Get();
    if (!m) co_return;
    m->SetAbilityCurrentState(EAbilityState::USED);
    m->SetCooldownCountdown(m->Cooldown());
    for (;;) {
        m = model.Get();
        if (!m) co_return;
        if (m->CooldownCountdown() <= 0.0f) {
            m->SetIsOnCooldown(false);
            m->SetAbilityCurrentState(EAbilityState::USABLE);
            co_return;
        }
        m->SetCooldownCountdown(m->CooldownCountdown() - clock.DeltaTime());
        co_await platform::NextTick{};
    }
}

}  // namespace VYR::Controllers::Abilities
