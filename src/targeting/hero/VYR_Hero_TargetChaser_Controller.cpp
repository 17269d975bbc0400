/*
 * Drives a hero towards its target with a physics-segment routine that steers the navigation
 * agent. Target changes heard while the component is enabled arrive at ChaseTarget, which filters
 * them, refreshes the stopping distance and starts the routine. The routine holds its own
 * reference to the unit it was started for, and _chaseHandle is how the other methods see or stop
 * it. Both ways of ending a started walk, running out or CancelChase, clear the agent's path and
 * the moving flag.
 */
#include "targeting/hero/VYR_Hero_TargetChaser_Controller.h"

#include <algorithm>

#include "platform/navigation/nav_agent.h"

namespace VYR::Controllers::Attack {

using Actor::ITargettable;
using Actor::Hero::VYR_Hero_Actor;
void VYR_Hero_TargetChaser_Controller::Awake() {
    VYR_Abs_Actor_Controller::Awake();
    BindSiblings();
}

void VYR_Hero_TargetChaser_Controller::Start() {
    BindSiblings();  // siblings added after this one woke are there by now
    RefreshStoppingDistance();
}

void VYR_Hero_TargetChaser_Controller::BindSiblings() {
    VYR_Hero_Actor* hero = Actor();
    if (!hero) return;
    // Looked up only while still empty, so the second call, from Start, fills what Awake missed
    // and keeps what it found.
    if (!_agent) _agent = Actor::Hero::MappedOrOwn(hero->ComponentsMap().Agent, *hero);
    if (!_movement)
        _movement = Actor::Hero::MappedOrOwn(hero->ComponentsMap().HeroMovementController, *hero);
}

void VYR_Hero_TargetChaser_Controller::OnEnable() {
    if (VYR_Hero_Actor* hero = Actor())
        Listen(hero->OnTargetChange(), [this](ITargettable* target) { ChaseTarget(target); });
}

void VYR_Hero_TargetChaser_Controller::OnDisable() {
    if (_chaseHandle.IsRunning()) CancelChase();
}

void VYR_Hero_TargetChaser_Controller::ChaseTarget(ITargettable* target) {
    VYR_Hero_Actor* hero = Actor();
    if (!target || !hero) return;
    if (!target->IsAlive()) {
        hero->SetTargetInRange(nullptr);
        return;
    }
    if (_chaseHandle.IsRunning()) {
        // The running routine keeps the unit it was started with, so an AI hero's new target is
        // ignored here even when it is a different one.
        if (hero->AI()) return;
        CancelChase();
    }
    RefreshStoppingDistance();
    _chaseHandle = StartRoutine(platform::Segment::Physics,
                                _ChaseTargetCoroutine(platform::Ref<ITargettable>(target)));
}

platform::Routine VYR_Hero_TargetChaser_Controller::_ChaseTargetCoroutine(
    platform::Ref<ITargettable> target) {
    if (VYR_Hero_Actor* hero = Actor(); hero && hero->IsTargetInAttackRange()) {
        CancelChase();
        co_return;
    }
    for (;;) {
        VYR_Hero_Actor* hero = Actor();
        ITargettable* chased = target.Get();
        if (!hero) co_return;
        // The distance is the hero's to its current target, not to `chased`; with no target it
        // reads 0, so clearing the target also ends the walk.
        if (!chased || !chased->IsAlive() || hero->DistanceFromTarget() <= hero->AutoAttackRange())
            break;
        hero->SetIsChasing(true);
        hero->SetIsMoving(true);
        const glm::vec3 destination = chased->Transform().Position();
        if (platform::NavAgent* agent = _agent.Get()) agent->SetDestination(destination);
        TurnTowards(destination);
        if (hero->IsBeingControlled()) {
            hero->SetIsChasing(false);
            break;
        }
        co_await platform::NextTick{};
    }
    if (platform::NavAgent* agent = _agent.Get()) agent->ResetPath();
    if (VYR_Hero_Actor* hero = Actor()) hero->SetIsMoving(false);
}

void VYR_Hero_TargetChaser_Controller::CancelChase() {
    _chaseHandle.Stop();
    if (platform::NavAgent* agent = _agent.Get()) agent->ResetPath();
    if (VYR_Hero_Actor* hero = Actor()) hero->SetIsMoving(false);
}

void VYR_Hero_TargetChaser_Controller::RefreshStoppingDistance() {
    VYR_Hero_Actor* hero = Actor();
    platform::NavAgent* agent = _agent.Get();
    // A range of 2 gives 1.5; a range of 0.3 gives 0 instead of -0.2.
    if (hero && agent)
        agent->SetStoppingDistance(std::max(0.0f, hero->AutoAttackRange() - StopInsideAttackRange));
}

void VYR_Hero_TargetChaser_Controller::TurnTowards(const glm::vec3& position) const {
    if (Actor::Hero::IHeroMovement* movement = _movement.Get())
        movement->RotateHeroToTarget(position);
}

}  // namespace VYR::Controllers::Attack
