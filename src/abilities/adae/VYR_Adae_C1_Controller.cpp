/*
 * Runs the dash strike as one routine that opens two volumes in turn: the hitbox on this object
 * during the dash, then the push volume at its end. Hits arrive through trigger callbacks rather
 * than from the routine, so a collider's enabled state decides when a unit can be struck. The wall
 * check that follows a push is a separate routine and can outlast the use that started it.
 */
#include "abilities/adae/VYR_Adae_C1_Controller.h"

#include "abilities/AbilityHitFilter.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

void VYR_Adae_C1_Controller::Awake() {
    VYR_Adae_Ability_Controller::Awake();
    SetHitbox(false);
    if (auto* push = _subCollider.Get()) push->EnableCollider(false);
}

void VYR_Adae_C1_Controller::OnEnable() {
    VYR_Adae_Ability_Controller::OnEnable();
    HookVolume();
}

void VYR_Adae_C1_Controller::Start() {
    HookVolume();
    // Skipped while a use is running, because closing the volumes then would cut its hit window
    // short.
    if (!IsMainRoutineRunning()) OnCanceled();  // both volumes start closed
}

void VYR_Adae_C1_Controller::OnDisable() {
    VYR_Adae_Ability_Controller::OnDisable();
    _volumeHook.Reset();
}

void VYR_Adae_C1_Controller::HookVolume() {
    // Dropping the old subscription first lets OnEnable and Start both call this without a unit
    // being pushed twice for one report.
    _volumeHook.Reset();
    if (auto* push = _subCollider.Get())
        _volumeHook = push->TriggerDetected().Subscribe(
            [this](platform::Collider& other) { OnPushHit(other); });
}

bool VYR_Adae_C1_Controller::IsHitboxOpen() const {
    const auto* box = GetComponent<platform::Collider>();
    return box && box->IsActiveAndEnabled();
}

void VYR_Adae_C1_Controller::SetHitbox(bool open) {
    if (auto* box = GetComponent<platform::Collider>()) box->SetEnabled(open);
}

void VYR_Adae_C1_Controller::OnCanceled() {
    SetHitbox(false);
    if (auto* push = _subCollider.Get()) push->EnableCollider(false);
}

void VYR_Adae_C1_Controller::OnTriggerEnter(platform::Collider& other) {
    // Trigger colliders are volumes, not bodies, so they are ignored; the second test drops
    // reports that arrive while the hitbox is closed.
    if (other.IsTrigger() || !IsHitboxOpen()) return;
    if (auto* actor = Actor()) HitEnemy(TargetMap.get(), other.gameObject(), *actor);
}

void VYR_Adae_C1_Controller::OnPushHit(platform::Collider& other) {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero || !TargetMap || !TargetMap->IsTarget(other.gameObject())) return;
    Actor::ITargettable* target = TargetMap->GetTargettable(other.gameObject());
    if (!target || target->Team() == hero->Team()) return;
    if (target->IsDisplaceable() && AbilityEffects && AbilityEffects->Displace)
        AbilityEffects->Displace->ApplyEffect(other.gameObject(), transform().Forward(),
                                              actor->_pushDistance, actor->_pushSpeed);
    // Started for units that cannot be displaced too. The agent travels as a Ref and is resolved
    // only after the delay, since the unit may be gone by then.
    StartRoutine(platform::Segment::Frame,
                 _WallCheck(platform::Ref<platform::NavAgent>(
                                other.gameObject().GetComponent<platform::NavAgent>()),
                            actor->DashDuration()));
}

platform::Routine VYR_Adae_C1_Controller::_WallCheck(platform::Ref<platform::NavAgent> agent,
                                                     float delay) {
    co_await platform::WaitSeconds{delay};
    if (!AbilityEffects || !AbilityEffects->CheckWallCollision) co_return;
    const bool againstWall = AbilityEffects->CheckWallCollision->ApplyEffect(agent.Get());
    platform::Log::Info(againstWall ? "True" : "False");
}

platform::Routine VYR_Adae_C1_Controller::_AbilityMainCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    {
        // The block bounds the hold: control returns when it ends, one step before CloseAbility.
        HeldHero held;
        co_await OpenHeldCast(held, GiveBackControlIfAlive, hero,
                              [this](auto& h) { _baseDirection = h.AbilityLaunchDirection(); });
        auto* actor = Actor();
        if (!actor || !hero) co_return;
        const float range = actor->AbilityRange();
        if (AdaeMoves::WalkableNear(
                world(), hero->Transform().Position() + hero->Transform().Forward() * range))
            platform::Log::Info("is on navMesh");
        SetHitbox(true);
        if (auto* movement = HeroMovementOf(*hero)) {
            // The turn comes before the dash because TranslateHero is given only a distance and a
            // speed, no direction.
            movement->RotateHeroInDirection(_baseDirection);
            movement->TranslateHero(range, actor->_dashSpeed);
        }
        co_await Phase(actor->DashDuration());
        SetHitbox(false);
        // The tick between opening and closing gives physics a step in which to report the units
        // inside; closing at once would leave nothing to push.
        if (auto* push = _subCollider.Get()) push->EnableCollider(true);
        co_await platform::NextTick{};

        if (auto* push = _subCollider.Get()) push->EnableCollider(false);
    }
    co_await platform::NextTick{};
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities
