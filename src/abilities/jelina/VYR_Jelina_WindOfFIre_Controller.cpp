/*
 * Turns a burn report into one area hit. The OnBurnTarget listener stores the target and raises
 * the launched flag; the main routine carries the volume to that target, opens it for one tick and
 * takes it back, while contacts go through OnExplosionHit.
 */
#include "abilities/jelina/VYR_Jelina_WindOfFIre_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace VYR::Controllers::Abilities::Jelina {

void VYR_Jelina_WindOfFIre_Controller::OnEnable() {
    VYR_Abs_Hero_PassiveAbility_Controller::OnEnable();
    if (VYR_AbilitySubCollider_Controller* volume = _subCollider.Get()) {
        Listen(volume->TriggerDetected(),
               [this](platform::Collider& other) { OnExplosionHit(other); });
        volume->EnableCollider(false);
    }
    if (auto* actor = Actor())
        Listen(actor->OnBurnTarget(), [this](Actor::ITargettable* target) {
            if (!target) return;
            // Stored before the launch flag is raised, because the main routine reads it at its
            // start and gives up without a target.
            currentTarget = &target->Transform().gameObject();
            if (auto* a = Actor()) a->SetIsLaunched(true);
        });
}

platform::Routine VYR_Jelina_WindOfFIre_Controller::_AbilityMainCoroutine() {
    auto* actor = Actor();
    VYR_AbilitySubCollider_Controller* volume = _subCollider.Get();
    platform::GameObject* target = currentTarget.Get();
    if (!actor || !volume || !target) co_return;
    const float range = actor->AbilityRange();
    volume->transform().SetLocalScale(glm::vec3(range));
    volume->transform().SetParent(&target->transform(), false);
    co_await platform::NextTick{};
    // The volume can be destroyed during a wait, so it is fetched again after each one.
    if (!(volume = _subCollider.Get())) co_return;
    volume->transform().SetLocalPosition(glm::vec3(0.0f));
    co_await platform::NextTick{};
    if (!(volume = _subCollider.Get())) co_return;
    // Detached before it opens, so the explosion stays where the target stood instead of following
    // it.
    volume->transform().SetParent(nullptr);
    volume->EnableCollider(true);
    co_await platform::NextTick{};
    if (!(volume = _subCollider.Get())) co_return;
    volume->EnableCollider(false);
    volume->transform().SetParent(&transform(), false);
    volume->transform().SetLocalPosition(glm::vec3(0.0f));
}

void VYR_Jelina_WindOfFIre_Controller::OnExplosionHit(platform::Collider& other) {
    if (auto* actor = Actor()) HitEnemy(TargetMap.get(), other.gameObject(), *actor);
}

}  // namespace VYR::Controllers::Abilities::Jelina
