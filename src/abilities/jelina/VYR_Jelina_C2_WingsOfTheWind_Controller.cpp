/*
 * Runs a cast and its push as two separate routines, so that the push can outlast the time she is
 * held. The cast routine holds her, starts the push and closes the use; the push routine shows the
 * volume and stretches it. The contacts the volume reports come back through OnPushHit, which uses
 * _pushedTargets to handle each collider once. EndPush hides the volume and empties that list.
 */
#include "abilities/jelina/VYR_Jelina_C2_WingsOfTheWind_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "abilities/HeldHero.h"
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
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    {
        // The hold lasts as long as this scope, so she has control back before the use closes.
        HeldHero held;
        co_await OpenHeldCast(held, GiveBackControl, hero,
                              [this](auto& h) { TakeAim(h, _baseDirection); });
        if (!hero) co_return;
        // A push left from an earlier cast would scale the same volume as the new one.
        _pushHandle.Stop();
        _pushHandle = StartRoutine(platform::Segment::Physics, _Push());
        co_await ModelPhase([](const auto& model) { return model._castDuration; });
        if (!HeroStill()) co_return;
    }
    co_await platform::NextTick{};
    CloseAbility();
}

platform::Routine VYR_Jelina_C2_WingsOfTheWind_Controller::_Push() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->_pushStartDelay};
    VYR_AbilitySubCollider_Controller* volume = _subCollider.Get();
    // Model and volume are read after the delay, since either may have gone while waiting.
    if (!(actor = Actor()) || !volume) co_return;
    platform::Transform& shape = volume->transform();
    const auto depth = [&shape](float z) {
        const glm::vec3 s = shape.LocalScale();
        shape.SetLocalScale(glm::vec3(s.x, s.y, z));
    };
    // Flattened before it is shown, or it would appear for a moment at the depth the last push
    // reached.
    depth(0.0f);
    volume->gameObject().SetActive(true);
    volume->EnableCollider(true);
    co_await ModelPhase([](const auto& model) { return model._pushExpensionDuration; },
                        [&depth](const auto& model, float elapsed) {
                            // Depth grows in step with time: with a range of 6 and a duration of
                            // 0.3 s, it is 2 after 0.1 s.
                            depth(model.AbilityRange() * elapsed / model._pushExpensionDuration);
                        });
    // Leaves the volume out for one more physics step after the growth before hiding it.
    co_await platform::NextTick{};
    EndPush();
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::EndPush() {
    if (VYR_AbilitySubCollider_Controller* volume = _subCollider.Get())
        volume->gameObject().SetActive(false);
    _pushedTargets.clear();
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::OnPushHit(platform::Collider& other) {
    // The collider is noted even if the checks below reject it, so it gets no second try during
    // this push.
    if (!FirstContact(_pushedTargets, other)) return;
    auto* actor = Actor();
    Actor::ITargettable* unit =
        actor ? DisplaceableEnemy(TargetMap.get(), other.gameObject(), *actor) : nullptr;
    if (!unit) return;
    if (AbilityEffects && AbilityEffects->Displace)
        AbilityEffects->Displace->ApplyEffect(unit->Transform().gameObject(),
                                              GroundForward(transform()), actor->_pushDistance,
                                              actor->_pushSpeed);
}

void VYR_Jelina_C2_WingsOfTheWind_Controller::CancelAbility() {
    // An interrupted cast would otherwise leave the volume out (stopping the cast gives her
    // back).
    if (auto* actor = Actor(); actor && actor->IsRunning()) {
        // The push has its own handle, so stopping the cast does not reach it. It is stopped
        // before the volume is hidden, as it could otherwise show it again.
        _pushHandle.Stop();
        EndPush();
    }
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
