// Walks a hero into attack range of its target.
//
// Every new target of the hero is chased (the component listens to OnTargetChange while
// enabled); abilities call ChaseTarget too. ChaseTarget(target):
//   - none: nothing; a dead target: TargetInRange = none;
//   - a chase already running: an AI hero keeps it; the player's hero cancels it (stop, clear
//     the agent's path, IsMoving = false) and starts the new one.
// The chase (physics segment) ends at once when the target is already in attack range; else,
// each step while DistanceFromTarget > AutoAttackRange: IsChasing = IsMoving = true, the agent
// heads for the target's position and the hero turns towards it. The player taking the stick
// (IsBeingControlled) ends it with IsChasing = false. At the end the agent's path is cleared and
// IsMoving = false. A chased unit that dies or is destroyed ends the chase too.
//
// The agent's stopping distance is AutoAttackRange − 0.5 (at least 0), so the hero halts half a
// unit inside attack range: set before the first frame, once the hero's stats are filled, and
// refreshed at each chase since the range grows with levels.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IHeroMovement.h"
#include "core/interfaces/IHeroTargetChaser.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace platform {
class NavAgent;
}

namespace VYR::Controllers::Attack {

class VYR_Hero_TargetChaser_Controller
    : public VYR_Abs_Actor_Controller<Actor::Hero::VYR_Hero_Actor>,
      public Actor::Hero::IHeroTargetChaser {
  public:
    /// How far inside attack range the agent halts, world units.
    static constexpr float StopInsideAttackRange = 0.5f;

    // The hero: Actor / SetActor (when left unset, the hero model on this object).

    /// Walks the hero into attack range of `target` (see the file comment).
    void ChaseTarget(Actor::ITargettable* target) override;

    /// Whether a chase routine is running.
    bool IsChaseRunning() const { return _chaseHandle.IsRunning(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    /// A disabled chaser hears no more targets: it lets go of the hero.
    void OnDisable() override;

  private:
    platform::Routine _ChaseTargetCoroutine(platform::Ref<Actor::ITargettable> target);
    /// Stops the chase routine, clears the agent's path and sets IsMoving = false.
    void CancelChase();
    void RefreshStoppingDistance();
    /// Finds the hero's agent and movement controller once, so no chase step looks them up.
    void BindSiblings();
    void TurnTowards(const glm::vec3& position) const;

    platform::Ref<platform::NavAgent> _agent;
    platform::Ref<Actor::Hero::IHeroMovement> _movement;
    platform::RoutineHandle _chaseHandle;
};

}  // namespace VYR::Controllers::Attack
