/*
 * Places one reusable ball at an aimed point and pulls the enemies that touch it. The cast routine
 * fixes the point, waits out the cast, then detaches the ball and starts its lifetime routine.
 * Contacts go through OnPullHit, which handles each collider once per ball. EndBall returns the
 * ball to its resting state and is used both when its time is up and before a new placement.
 */
#include "abilities/jelina/VYR_Jelina_GravityEye_Controller.h"

#include <glm/geometric.hpp>

#include "abilities/AbilityHitFilter.h"
#include "abilities/HeldHero.h"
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

// The pointer is used only for a hero without AI, and only if it yields a point. Otherwise the
// ball goes to full range along the launch direction: (3, 4) with a range of 10 gives an offset of
// 6 in x and 8 in z.
glm::vec3 VYR_Jelina_GravityEye_Controller::AimedPoint(
    const Actor::Hero::VYR_Hero_Actor& hero) const {
    if (_targetPointer && !hero.AI())
        if (const std::optional<glm::vec3> aimed = _targetPointer()) return *aimed;
    const auto* actor = Actor();
    const glm::vec2 d = hero.AbilityLaunchDirection();
    const float length = glm::length(d);
    const glm::vec3 dir =
        length > 1e-6f ? glm::vec3(d.x, 0.0f, d.y) / length : GroundForward(hero.Transform());
    return hero.Transform().Position() + dir * (actor ? actor->AbilityRange() : 0.0f);
}

platform::Routine VYR_Jelina_GravityEye_Controller::_AbilityMainCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    {
        HeldHero held;
        co_await OpenHeldCast(held, GiveBackControl, hero,
                              [this](auto& h) { TakeAim(h, _baseDirection); });
        if (!hero) co_return;
        // The point is fixed before the wait, so moving the pointer during the cast does not shift
        // the ball.
        const glm::vec3 aimed = AimedPoint(*hero);
        co_await ModelPhase([](const auto& model) { return model._castDuration; });
        if (!HeroStill()) co_return;
        if (VYR_AbilitySubCollider_Controller* ball = _subCollider.Get()) {
            // A ball from an earlier cast is ended first: its old timer would hide the new one too
            // soon, and its list would keep units from being pulled again.
            EndBall();
            platform::Transform& t = ball->transform();
            // Detached so that the ball stays in place when she moves or turns.
            t.SetParent(nullptr);
            // Only x and z come from the aimed point; the ball keeps its own height.
            t.SetPosition(glm::vec3(aimed.x, t.Position().y, aimed.z));
            ball->gameObject().SetActive(true);
            ball->EnableCollider(true);
            _ballHandle = StartRoutine(platform::Segment::Physics, _BallEnd());
        }
    }
    co_await platform::NextTick{};
    CloseAbility();
}

platform::Routine VYR_Jelina_GravityEye_Controller::_BallEnd() {
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->_gravityEyeDuration};
    EndBall();
}

void VYR_Jelina_GravityEye_Controller::EndBall() {
    // When the lifetime routine calls this, it stops its own handle, and the steps below must
    // still run to put the ball away.
    _ballHandle.Stop();
    if (VYR_AbilitySubCollider_Controller* ball = _subCollider.Get()) {
        ball->gameObject().SetActive(false);
        // Back under this object, so the resting ball follows it until the next cast.
        ball->transform().SetParent(&transform());
    }
    _pulledTargets.clear();
}

void VYR_Jelina_GravityEye_Controller::OnPullHit(platform::Collider& other) {
    // Later contacts with the same ball are ignored, so a unit is pulled once and not dragged
    // again on re-entry.
    if (!FirstContact(_pulledTargets, other)) return;
    auto* actor = Actor();
    VYR_AbilitySubCollider_Controller* ball = _subCollider.Get();
    if (!actor || !ball) return;
    Actor::ITargettable* unit = DisplaceableEnemy(TargetMap.get(), other.gameObject(), *actor);
    if (!unit) return;
    // Along the ground: the ball floats, the unit stays on the walkable surface.
    glm::vec3 to = ball->transform().Position() - unit->Transform().Position();
    to.y = 0.0f;
    const float distance = glm::length(to);
    // A unit already under the ball has no direction to be pulled in, and dividing by its distance
    // would give an unusable vector.
    if (distance < 1e-4f || !AbilityEffects || !AbilityEffects->Displace) return;
    // Pulled by the whole ground distance, so the move is aimed at the point below the ball: from
    // (2, 0, 4) to a ball at (5, 2, 0) it is 5 along (0.6, 0, -0.8).
    AbilityEffects->Displace->ApplyEffect(unit->Transform().gameObject(), to / distance, distance,
                                          actor->_pullingSpeed);
}

// An interruption before the end of _castDuration places no ball, because the placement comes
// after that wait.
void VYR_Jelina_GravityEye_Controller::CancelAbility() {
    // Stopping the cast gives her back; a ball already placed lives on.
    VYR_Abs_Hero_ActiveAbility_Controller::CancelAbility();
}

}  // namespace VYR::Controllers::Abilities::Jelina
