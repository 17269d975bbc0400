/*
 * Fixes a ground point early in the cast, waits out the cast, then places a ball there that lives
 * on a routine of its own. At rest the ball is a hidden child of this ability; while live it has
 * no parent. EndBall restores the resting state and empties the list of seen colliders, so it runs
 * both when a ball expires and just before a new one is placed. OnPullHit turns the offset from a
 * unit to the ball into a displacement.
 */
#include "abilities/jelina/VYR_Jelina_GravityEye_Controller.h"

#include <glm/geometric.hpp>

#include "abilities/AbilityHitFilter.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "abilities/jelina/JelinaCastSteps.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities::Jelina {

void VYR_Jelina_GravityEye_Controller::OnEnable() {
    VYR_Abs_Hero_ActiveAbility_Controller::OnEnable();
    _pulledTargets.clear();
    if (VYR_AbilitySubCollider_Controller* ball = _subCollider.Get()) {
        Listen(ball->TriggerDetected(), [this](platform::Collider& other) { OnPullHit(other); });
        ball->gameObject().SetActive(false);
    }
}

glm::vec3 VYR_Jelina_GravityEye_Controller::AimedPoint(
    const Actor::Hero::VYR_Hero_Actor& hero) const {
    // The pointer is tested before the call because calling an empty std::function throws.
    if (_targetPointer && !hero.AI())
        if (const std::optional<glm::vec3> aimed = _targetPointer()) return *aimed;
    const auto* actor = Actor();
    const glm::vec2 d = hero.AbilityLaunchDirection();
    const float length = glm::length(d);
    // The launch direction's second component is world z: (3, 4) has length 5 and gives (0.6, 0,
    // 0.8), which at a range of 10 lands 6 along x and 8 along z from her. A near-zero direction
    // falls back to her facing, which also avoids dividing by zero.
    const glm::vec3 dir =
        length > 1e-6f ? glm::vec3(d.x, 0.0f, d.y) / length : GroundForward(hero.Transform());
    return hero.Transform().Position() + dir * (actor ? actor->AbilityRange() : 0.0f);
}

platform::Routine VYR_Jelina_GravityEye_Controller::_AbilityMainCoroutine() {
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    if (!hero) co_return;
    OpenAbility();
    hero->SetIsControllable(false);
    co_await platform::WaitSeconds{0.05f};
    if (!(actor = Actor()) || !(hero = actor->HeroActor())) co_return;
    TakeAim(*hero, _baseDirection);
    // Taken after TakeAim, so the facing fallback sees her already turned, and before the wait, so
    // moving the pointer during the cast changes nothing.
    const glm::vec3 aimed = AimedPoint(*hero);
    float timer = 0.0f;
    while ((actor = Actor()) && timer < actor->_castDuration) {
        timer += world().Time().DeltaTime();
        co_await platform::NextTick{};
    }
    if (!actor || !(hero = actor->HeroActor())) co_return;
    if (VYR_AbilitySubCollider_Controller* ball = _subCollider.Get()) {
        // The old ball's timer would otherwise hide the new ball early, and units it had pulled
        // would be skipped.
        EndBall();
        platform::Transform& t = ball->transform();
        // Detached, the ball stays where it is put when the hero moves.
        t.SetParent(nullptr);
        t.SetPosition(glm::vec3(aimed.x, t.Position().y, aimed.z));
        // Shown only once it is in place, so the volume does not touch units around its resting
        // spot.
        ball->gameObject().SetActive(true);
        ball->EnableCollider(true);
        _ballHandle = StartRoutine(platform::Segment::Physics, _BallEnd());
    }
    GiveBackControl(hero);
    co_await platform::NextTick{};
    CloseAbility();
}

platform::Routine VYR_Jelina_GravityEye_Controller::_BallEnd() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->_gravityEyeDuration};
    // EndBall stops this routine's own handle, so it must remain the last statement.
    EndBall();
}

void VYR_Jelina_GravityEye_Controller::EndBall() {
    _ballHandle.Stop();
    if (VYR_AbilitySubCollider_Controller* ball = _subCollider.Get()) {
        ball->gameObject().SetActive(false);
        ball->transform().SetParent(&transform());
    }
    _pulledTargets.clear();
}

void VYR_Jelina_GravityEye_Controller::OnPullHit(platform::Collider& other) {
    for (const auto& seen : _pulledTargets)
        if (seen.Get() == &other) return;
    _pulledTargets.emplace_back(&other);
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    VYR_AbilitySubCollider_Controller* ball = _subCollider.Get();
    if (!hero || !ball) return;
    Actor::ITargettable* unit =
        FindListedTarget(TargetMap.get(), other.gameObject(), actor->DefaultTargetingPriority());
    if (!unit || unit->Team() == hero->Team() || !unit->IsDisplaceable()) return;
    // Along the ground: the ball floats, the unit stays on the walkable surface.
    glm::vec3 to = ball->transform().Position() - unit->Transform().Position();
    to.y = 0.0f;
    const float distance = glm::length(to);
    // A unit practically at the ball's centre has no direction to be pulled in, and the division
    // below needs a distance above zero.
    if (distance < 1e-4f || !AbilityEffects || !AbilityEffects->Displace) return;
    // An offset of (3, 2, 4) is flattened to (3, 0, 4), giving direction (0.6, 0, 0.8) and
    // distance 5, so the pull is asked to end at the ball and not beyond it.
    AbilityEffects->Displace->ApplyEffect(unit->Transform().gameObject(), to / distance, distance,
                                          actor->_pullingSpeed);
}

void VYR_Jelina_GravityEye_Controller::CancelAbility() {
    // An interrupted cast would otherwise leave her held; a ball already placed lives on.
    if (auto* actor = Actor(); actor && actor->IsRunning()) GiveBackControl(actor->HeroActor());
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
