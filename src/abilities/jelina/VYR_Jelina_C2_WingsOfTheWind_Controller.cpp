/*
 * Holds the hero for a cast and sweeps a trigger volume forward that shoves what it touches. The
 * cast routine starts the push as a second routine with its own handle, so growth and cast are
 * timed apart. Trigger reports reach OnPushHit through the listener made in OnEnable. The list of
 * seen colliders is filled there and emptied by EndPush, which both a finished push and a
 * cancelled cast go through.
 */
#include "abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "abilities/jelina/JelinaCastSteps.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities::Jelina {

void VYR_Jelina_C2_WingsOfTheWind_Controller::OnEnable() {
    VYR_Abs_Hero_ActiveAbility_Controller::OnEnable();
    _pushedTargets.clear();
    if (VYR_AbilitySubCollider_Controller* volume = _subCollider.Get()) {
        Listen(volume->TriggerDetected(), [this](platform::Collider& other) { OnPushHit(other); });
        volume->gameObject().SetActive(false);
    }
}

platform::Routine VYR_Jelina_C2_WingsOfTheWind_Controller::_AbilityMainCoroutine() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) co_return;
    OpenAbility();
    hero->SetIsControllable(false);
    co_await platform::WaitSeconds{0.05f};
    if (!(actor = Actor()) || !(hero = actor->HeroActor())) co_return;
    TakeAim(*hero, _baseDirection);
    // A push still growing would write the same volume's depth as the new one, so it is stopped
    // first.
    _pushHandle.Stop();
    _pushHandle = StartRoutine(platform::Segment::Physics, _Push());
    float timer = 0.0f;
    while ((actor = Actor()) && timer < actor->_castDuration) {
        timer += world().Time().DeltaTime();
        co_await platform::NextTick{};
    }
    // The loop also ends when the model is gone, so both pointers are tested again before use.
    if (!actor || !(hero = actor->HeroActor())) co_return;
    GiveBackControl(hero);
    co_await platform::NextTick{};
    CloseAbility();
}

platform::Routine VYR_Jelina_C2_WingsOfTheWind_Controller::_Push() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->_pushStartDelay};
    VYR_AbilitySubCollider_Controller* volume = _subCollider.Get();
    if (!(actor = Actor()) || !volume) co_return;
    platform::Transform& shape = volume->transform();
    const auto depth = [&shape](float z) {
        const glm::vec3 s = shape.LocalScale();
        shape.SetLocalScale(glm::vec3(s.x, s.y, z));
    };
    // Depth is zeroed while the volume is still hidden, so it does not appear at the size the last
    // push left.
    depth(0.0f);
    volume->gameObject().SetActive(true);
    volume->EnableCollider(true);
    float timer = 0.0f;
    while ((actor = Actor()) && timer < actor->_pushExpensionDuration) {
        // With a range of 8 and a duration of 0.4 s, the depth at 0.1 s is 8 * 0.1 / 0.4 = 2. A
        // zero duration never enters the loop, so there is no division by zero.
        depth(actor->AbilityRange() * timer / actor->_pushExpensionDuration);
        timer += world().Time().DeltaTime();
        co_await platform::NextTick{};
    }
    co_await platform::NextTick{};
    EndPush();
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::EndPush() {
    if (VYR_AbilitySubCollider_Controller* volume = _subCollider.Get())
        volume->gameObject().SetActive(false);
    // Forgetting the colliders lets the next cast push the same units again.
    _pushedTargets.clear();
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::OnPushHit(platform::Collider& other) {
    for (const auto& seen : _pushedTargets)
        if (seen.Get() == &other) return;
    // Entries are colliders, compared by address, and one that fails a check below stays listed
    // until EndPush.
    _pushedTargets.emplace_back(&other);
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) return;
    Actor::ITargettable* unit =
        FindListedTarget(TargetMap.get(), other.gameObject(), actor->DefaultTargetingPriority());
    if (!unit || unit->Team() == hero->Team() || !unit->IsDisplaceable()) return;
    if (AbilityEffects && AbilityEffects->Displace)
        AbilityEffects->Displace->ApplyEffect(unit->Transform().gameObject(),
                                              GroundForward(transform()), actor->_pushDistance,
                                              actor->_pushSpeed);
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::CancelAbility() {
    // An interrupted cast would otherwise leave her held and the volume out.
    if (auto* actor = Actor(); actor && actor->IsRunning()) {
        GiveBackControl(actor->HeroActor());
        _pushHandle.Stop();
        EndPush();
    }
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
