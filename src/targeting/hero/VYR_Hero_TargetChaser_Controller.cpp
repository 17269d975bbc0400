#include "targeting/hero/VYR_Hero_TargetChaser_Controller.h"

#include <algorithm>

#include "movement/VYR_HeroMovement_Controller.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Controllers::Attack {

using Actor::ITargettable;
using Actor::Hero::VYR_Hero_Actor;
using HeroMovement = Movement::VYR_Abs_HeroMovement_Controller<VYR_Hero_Actor>;

void VYR_Hero_TargetChaser_Controller::Awake() {
    if (!_actorModel) _actorModel = GetComponent<VYR_Hero_Actor>();
}

void VYR_Hero_TargetChaser_Controller::Start() {
    RefreshStoppingDistance();
}

void VYR_Hero_TargetChaser_Controller::OnEnable() {
    if (VYR_Hero_Actor* hero = _actorModel.Get())
        Listen(hero->OnTargetChange(), [this](ITargettable* target) { ChaseTarget(target); });
}

void VYR_Hero_TargetChaser_Controller::OnDisable() {
    if (_chaseHandle.IsRunning()) CancelChase();
}

void VYR_Hero_TargetChaser_Controller::ChaseTarget(ITargettable* target) {
    VYR_Hero_Actor* hero = _actorModel.Get();
    if (!target || !hero) return;
    if (!target->IsAlive()) {
        hero->SetTargetInRange(nullptr);
        return;
    }
    if (_chaseHandle.IsRunning()) {
        if (hero->AI()) return;
        CancelChase();
    }
    RefreshStoppingDistance();
    _chaseHandle = StartRoutine(platform::Segment::Physics,
                                _ChaseTargetCoroutine(platform::Ref<ITargettable>(target)));
}

platform::Routine VYR_Hero_TargetChaser_Controller::_ChaseTargetCoroutine(
    platform::Ref<ITargettable> target) {
    if (VYR_Hero_Actor* hero = _actorModel.Get(); hero && hero->IsTargetInAttackRange()) {
        CancelChase();
        co_return;
    }
    for (;;) {
        VYR_Hero_Actor* hero = _actorModel.Get();
        ITargettable* chased = target.Get();
        if (!hero) co_return;
        if (!chased || !chased->IsAlive() || hero->DistanceFromTarget() <= hero->AutoAttackRange())
            break;
        hero->SetIsChasing(true);
        hero->SetIsMoving(true);
        const glm::vec3 destination = chased->Transform().Position();
        if (platform::NavAgent* agent = Agent()) agent->SetDestination(destination);
        TurnTowards(destination);
        if (hero->IsBeingControlled()) {
            hero->SetIsChasing(false);
            break;
        }
        co_await platform::NextTick{};
    }
    if (platform::NavAgent* agent = Agent()) agent->ResetPath();
    if (VYR_Hero_Actor* hero = _actorModel.Get()) hero->SetIsMoving(false);
}

void VYR_Hero_TargetChaser_Controller::CancelChase() {
    _chaseHandle.Stop();
    if (platform::NavAgent* agent = Agent()) agent->ResetPath();
    if (VYR_Hero_Actor* hero = _actorModel.Get()) hero->SetIsMoving(false);
}

void VYR_Hero_TargetChaser_Controller::RefreshStoppingDistance() {
    VYR_Hero_Actor* hero = _actorModel.Get();
    platform::NavAgent* agent = Agent();
    if (hero && agent)
        agent->SetStoppingDistance(std::max(0.0f, hero->AutoAttackRange() - StopInsideAttackRange));
}

// The chase ticks every frame: the agent and the movement controller are looked up once and
// kept as references.
platform::NavAgent* VYR_Hero_TargetChaser_Controller::Agent() const {
    if (platform::NavAgent* agent = _agent.Get()) return agent;
    VYR_Hero_Actor* hero = _actorModel.Get();
    if (!hero) return nullptr;
    auto* agent = dynamic_cast<platform::NavAgent*>(hero->ComponentsMap().Agent.Get());
    if (!agent) agent = hero->GetComponent<platform::NavAgent>();
    _agent = platform::Ref<platform::NavAgent>(agent);
    return agent;
}

void VYR_Hero_TargetChaser_Controller::TurnTowards(const glm::vec3& position) const {
    auto* movement = dynamic_cast<HeroMovement*>(_movement.Get());
    if (!movement) {
        VYR_Hero_Actor* hero = _actorModel.Get();
        if (!hero) return;
        movement = dynamic_cast<HeroMovement*>(hero->ComponentsMap().HeroMovementController.Get());
        if (!movement) movement = hero->GetComponent<HeroMovement>();
        _movement = platform::Ref<platform::Component>(movement);
    }
    if (movement) movement->RotateHeroToTarget(position);
}

}  // namespace VYR::Controllers::Attack
