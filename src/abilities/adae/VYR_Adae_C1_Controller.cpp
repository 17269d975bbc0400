/*
 * Performs a dash that hits units on the way, then a short push at its end. The main routine only
 * moves the hero and opens and closes two volumes in turn; the hits themselves arrive through
 * physics callbacks while a volume is open. The hitbox on this object applies the ability's hit,
 * and the separate push volume displaces enemies and starts a delayed wall check for each.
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
    // OnEnable may already have hooked the volume; HookVolume drops the old subscription first, so
    // an entry is not handled twice.
    HookVolume();
    // A use that is already running keeps its volumes, since closing them here would cut its hit
    // window short.
    if (!IsMainRoutineRunning()) OnCanceled();  // both volumes start closed
}

void VYR_Adae_C1_Controller::OnDisable() {
    VYR_Adae_Ability_Controller::OnDisable();
    _volumeHook.Reset();
}

void VYR_Adae_C1_Controller::HookVolume() {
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
    // Entries count only while the hitbox is open, and other trigger volumes are not units.
    if (other.IsTrigger() || !IsHitboxOpen()) return;
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero || actor->DefaultTargetingPriority().empty()) return;
    if (Actor::ITargettable* target = AcceptAbilityTarget(
            TargetMap.get(), other.gameObject(), hero->Team(), actor->DefaultTargetingPriority()))
        ApplyAbilityHit(*actor, hero, target);
}

void VYR_Adae_C1_Controller::OnPushHit(platform::Collider& other) {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    // Unlike the hitbox, the push ignores DefaultTargetingPriority: any unit in the target map
    // from another team qualifies.
    if (!actor || !hero || !TargetMap || !TargetMap->IsTarget(other.gameObject())) return;
    Actor::ITargettable* target = TargetMap->GetTargettable(other.gameObject());
    if (!target || target->Team() == hero->Team()) return;
    if (target->IsDisplaceable() && AbilityEffects && AbilityEffects->Displace)
        AbilityEffects->Displace->ApplyEffect(other.gameObject(), transform().Forward(),
                                              actor->_pushDistance, actor->_pushSpeed);
    // The check starts even for a target that cannot be displaced. It runs as its own routine per
    // target, so it does not hold up the main one.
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
    OpenAndHold();
    co_await platform::WaitSeconds{0.05f};

    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!actor || !hero) co_return;
    // The direction is read after the opening wait, so a change made during those 0.05 seconds
    // still counts.
    _baseDirection = hero->AbilityLaunchDirection();
    const float range = actor->AbilityRange();
    if (AdaeMoves::WalkableNear(world(),
                                hero->Transform().Position() + hero->Transform().Forward() * range))
        platform::Log::Info("is on navMesh");
    float timer = 0.0f;
    SetHitbox(true);
    if (auto* movement = AdaeMoves::MovementOf(*hero)) {
        movement->RotateHeroInDirection(_baseDirection);
        movement->TranslateHero(range, actor->_dashSpeed);
    }
    const float duration = actor->DashDuration();
    // Time is added before each wait: with steps of 0.1 and a duration of 0.25 the hitbox stays
    // open for three ticks. A duration of 0 skips the loop and closes it at once.
    while (timer < duration) {
        timer += Dt();
        co_await platform::NextTick{};
    }
    SetHitbox(false);
    // The push volume opens only once the hitbox is shut and stays enabled across one tick,
    // because units already inside are reported at the next physics step.
    if (auto* push = _subCollider.Get()) push->EnableCollider(true);
    co_await platform::NextTick{};

    if (auto* push = _subCollider.Get()) push->EnableCollider(false);
    // The hero is looked up again because the waits may have outlived the earlier pointer.
    if ((hero = Hero())) AdaeMoves::GiveBack(*hero);
    co_await platform::NextTick{};
    // Closing comes last, one tick after control returns, and starts the cooldown. A cancel stops
    // the routine before this point and does its own closing.
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities
