// Jelina's Gravity Eye (queen mode): a ball placed at the aimed ground point that pulls enemies
// in.
//
// Cast: the use opens and she is held; 0.05 s later she faces her launch direction and the
// target point is taken: the x and z the player's area pointer aimed at during the press (an AI
// hero, a tap without aiming or a cast with no pointer aims AbilityRange along the launch
// direction), at the ball's own height. After
// _castDuration the ball is placed there and shown for _gravityEyeDuration; she is given back
// control and the use closes.
// Pull: each collider is considered once during the ball's life (remembered before any check);
// an enemy of a listed kind that is displaceable is pulled to the ball at _pullingSpeed. A new
// ball ends the previous one's life first.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_GravityEye_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_GravityEye_Controller final
    : public VYR_Abs_Hero_ActiveAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_GravityEye_Actor> {
  public:
    /// The ground point the player's area pointer last aimed at, if one is out.
    using TargetPointer = std::function<std::optional<glm::vec3>()>;

    // --- authored: the ball (its object carries the hit volume) and the aim
    void SetGravityEyeBall(VYR_AbilitySubCollider_Controller* ball) { _subCollider = ball; }
    void SetTargetPointer(TargetPointer pointer) { _targetPointer = std::move(pointer); }

    void CancelAbility() override;
    /// The ball's volume reported `other`.
    void OnPullHit(platform::Collider& other);
    bool IsBallShown() const { return _ballHandle.IsRunning(); }
    const VYR_AbilitySubCollider_Controller* GravityEyeBall() const { return _subCollider.Get(); }

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    platform::Routine _BallEnd();
    void EndBall();
    glm::vec3 AimedPoint(const Actor::Hero::VYR_Hero_Actor& hero) const;

    platform::Ref<VYR_AbilitySubCollider_Controller> _subCollider;
    TargetPointer _targetPointer;
    std::vector<platform::Ref<platform::Collider>> _pulledTargets;
    platform::RoutineHandle _ballHandle;
};

}  // namespace VYR::Controllers::Abilities::Jelina
