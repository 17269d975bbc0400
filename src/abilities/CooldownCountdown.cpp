/*
 * Counts an ability's cooldown down inside a coroutine that stores the remaining time in the model
 * itself, so other code can read the progress there while the routine waits.
 */
#include "abilities/CooldownCountdown.h"

namespace VYR::Controllers::Abilities {

namespace {

// One body for both kinds of model: they share these members under different interfaces.
template <class Model>
platform::Routine CountDown(platform::Ref<Model> model, const platform::Clock& clock) {
    Model* m = model.Get();
    if (!m) co_return;
    m->SetAbilityCurrentState(EAbilityState::USED);
    m->SetCooldownCountdown(m->Cooldown());
    for (;;) {
        // The model can be destroyed during the wait, so its pointer is fetched again on every
        // pass and never kept across the co_await.
        m = model.Get();
        if (!m) co_return;
        // With a Cooldown of 1 and frames of 0.4 the value goes 0.6, 0.2, -0.2, and the fourth
        // step ends it.
        if (m->CooldownCountdown() <= 0.0f) {
            m->SetIsOnCooldown(false);
            m->SetAbilityCurrentState(EAbilityState::USABLE);
            co_return;
        }
        m->SetCooldownCountdown(m->CooldownCountdown() - clock.DeltaTime());
        co_await platform::NextTick{};
    }
}

}  // namespace

platform::Routine CountDownCooldown(platform::Ref<IHeroAbility> ability,
                                    const platform::Clock& clock) {
    return CountDown(std::move(ability), clock);
}

platform::Routine CountDownCooldown(platform::Ref<INPCAbility> ability,
                                    const platform::Clock& clock) {
    return CountDown(std::move(ability), clock);
}

}  // namespace VYR::Controllers::Abilities
