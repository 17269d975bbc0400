/*
 * Works out a flat bonus from the current speed, adds it, and leaves its removal to a free
 * coroutine that holds its own copy of the number.
 */
#include "abilities/generic/VYR_Generic_SpeedBoost_Controller.h"

#include "platform/routines/scheduler.h"

namespace VYR::Controllers::Abilities {
namespace {

platform::Routine _RemoveBoost(platform::Ref<Actor::Hero::VYR_Hero_Actor> hero, float bonus,
                               float duration) {
    co_await platform::WaitSeconds{duration};
    if (Actor::Hero::VYR_Hero_Actor* h = hero.Get()) h->SetSpeed(h->Speed() - bonus);
}

}  // namespace

platform::Routine VYR_Generic_SpeedBoost_Controller::_AbilityMainCoroutine() {
    co_await platform::NextTick{};
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) co_return;
    // At Speed 200 a 20 percent boost adds 40; a second one during the first adds 48 to the 240,
    // and each timer later subtracts its own amount.
    _bonusSpeed = hero->Speed() * (actor->SpeedBoost() / 100.0f);
    hero->SetSpeed(hero->Speed() + _bonusSpeed);
    world().Routines().Start(platform::Segment::Physics,
                             _RemoveBoost(platform::Ref<Actor::Hero::VYR_Hero_Actor>(hero),
                                          _bonusSpeed, actor->SpeedBoostDuration()));
    actor->SetIsOnCooldown(true);
}

}  // namespace VYR::Controllers::Abilities
