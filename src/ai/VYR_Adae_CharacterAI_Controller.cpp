/*
 * Supplies two delayed casts to the shared decision loop. BuildAbilities returns starters, and
 * whichever one the loop picks captures the current target and launches a coroutine that waits,
 * checks the target again and then requests the ability. The casts run beside the loop, so several
 * can be waiting at once.
 */
#include "ai/VYR_Adae_CharacterAI_Controller.h"

#include "platform/scene/world.h"

namespace VYR::Actor::AI {

namespace {
constexpr int kMinWait = 5;
constexpr int kMaxWait = 9;
}  // namespace

void VYR_Adae_CharacterAI_Controller::Awake() {
    // The base call finds the sibling hero that Model falls back on when there is no AI model.
    VYR_Abs_CharacterAI_Controller::Awake();
    if (!_actorModel) _actorModel = GetComponent<Hero::VYR_AI_Hero_Actor>();
}

std::vector<std::function<void()>> VYR_Adae_CharacterAI_Controller::BuildAbilities() {
    // Evaluated when a cast starts, not when the list is built, so each cast keeps the target of
    // its own moment.
    auto target = [this] { return platform::Ref<ITargettable>(CurrentTarget()); };
    return {
        [this, target] { StartRoutine(platform::Segment::Frame, FirstCast(target(), Ability(0))); },
        [this, target] {
            StartRoutine(platform::Segment::Frame,
                         SecondCast(target(), Ability(1), Ability(2), Ability(3)));
        },
    };
}

platform::Routine VYR_Adae_CharacterAI_Controller::FirstCast(platform::Ref<ITargettable> target,
                                                             AbilityRef ability) {
    // Range excludes its upper bound, so the 1 is added to make 9 seconds possible.
    co_await platform::WaitSeconds{static_cast<float>(world().Rng().Range(kMinWait, kMaxWait + 1))};
    if (PrefersTarget(ability.Get(), target.Get())) Request(ability.Get());
}

platform::Routine VYR_Adae_CharacterAI_Controller::SecondCast(platform::Ref<ITargettable> target,
                                                              AbilityRef stance, AbilityRef first,
                                                              AbilityRef second) {
    co_await platform::WaitSeconds{static_cast<float>(world().Rng().Range(kMinWait, kMaxWait + 1))};
    if (!PrefersTarget(stance.Get(), target.Get())) co_return;
    Request(stance.Get());
    co_await platform::WaitSeconds{2.0f};
    // Read again after the second wait, as the target may have gone since the stance was
    // requested.
    const ITargettable* captured = target.Get();
    if (!captured) co_return;
    // With a maximum of 101 the half is 50: a target at 49 gets the second ability, one at 50 the
    // first.
    Request(captured->HitPoint() < captured->MaxHitPoint() / 2 ? second.Get() : first.Get());
}

}  // namespace VYR::Actor::AI
