/*
 * Builds the three delayed casts that the shared decision loop picks from. Each list entry starts
 * one routine in the frame segment; the routine sleeps a random time, then checks its ability and
 * sends it through Request. Conditions are tested after the sleep, so a cast started in one state
 * can end as a different ability or as nothing.
 */
#include "ai/VYR_Jelina_CharacterAI_Controller.h"

#include "platform/scene/world.h"

namespace VYR::Actor::AI {

namespace {
constexpr int kMinWait = 1;
constexpr int kMaxWait = 4;
}  // namespace

void VYR_Jelina_CharacterAI_Controller::Awake() {
    VYR_Abs_CharacterAI_Controller::Awake();
    if (!_actorModel) _actorModel = GetComponent<Hero::VYR_AI_Hero_Jelina_Actor>();
}

bool VYR_Jelina_CharacterAI_Controller::IsQueenMode() const {
    // The played model is a plain hero model to the loop; only Jelina's own knows queen mode.
    const auto* model = dynamic_cast<const Hero::VYR_Hero_Jelina_Actor*>(Model());
    return model && model->IsQueenMode();
}

float VYR_Jelina_CharacterAI_Controller::Wait() const {
    // The upper bound is exclusive, hence the + 1: Range(1, 5) draws 1, 2, 3 or 4.
    return static_cast<float>(world().Rng().Range(kMinWait, kMaxWait + 1));
}

std::vector<std::function<void()>> VYR_Jelina_CharacterAI_Controller::BuildAbilities() {
    // Evaluated when a cast starts, not when the list is built, so each routine keeps the target
    // of its own decision even if the hero turns to another during the wait.
    auto target = [this] { return platform::Ref<ITargettable>(CurrentTarget()); };
    return {
        [this, target] {
            StartRoutine(platform::Segment::Frame, FirstCast(target(), Ability(0), Ability(1)));
        },
        [this, target] {
            StartRoutine(platform::Segment::Frame, SecondCast(target(), Ability(2), Ability(3)));
        },
        [this] { StartRoutine(platform::Segment::Frame, ThirdCast(Ability(4))); },
    };
}

platform::Routine VYR_Jelina_CharacterAI_Controller::FirstCast(platform::Ref<ITargettable> target,
                                                               AbilityRef primary,
                                                               AbilityRef queen) {
    co_await platform::WaitSeconds{Wait()};
    // The mode is read after the wait: a hero that enters queen mode while this routine sleeps
    // uses the queen ability.
    if (!IsQueenMode()) {
        if (PrefersTarget(primary.Get(), target.Get())) Request(primary.Get());
        co_return;
    }
    if (!PrefersTarget(queen.Get(), target.Get())) co_return;
    Request(queen.Get());
    if (const auto* ability = queen.Get())
        co_await platform::WaitSeconds{ability->CooldownCountdown()};
}

platform::Routine VYR_Jelina_CharacterAI_Controller::SecondCast(platform::Ref<ITargettable> target,
                                                                AbilityRef primary,
                                                                AbilityRef queen) {
    co_await platform::WaitSeconds{Wait()};
    AbilityRef& chosen = IsQueenMode() ? queen : primary;
    if (PrefersTarget(chosen.Get(), target.Get())) Request(chosen.Get());
}

platform::Routine VYR_Jelina_CharacterAI_Controller::ThirdCast(AbilityRef ability) {
    co_await platform::WaitSeconds{Wait()};
    // The null test covers a kit without an ability at index 4, for which Ability returns null.
    if (const auto* model = ability.Get(); model && !model->IsOnCooldown()) Request(ability.Get());
}

}  // namespace VYR::Actor::AI
