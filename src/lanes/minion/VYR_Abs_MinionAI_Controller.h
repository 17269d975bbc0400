// A minion's whole behaviour: a per-frame state machine that walks the lane towards the enemy's
// active tower, turns on any allowed enemy that enters its sensing volume, chases the nearest one
// into range, hits it at its attack interval, and goes back to the lane target when none is left.
//
// Decision routine (_MinionAICoroutine, frame segment, started before the first frame), every
// frame: a dead minion stops moving (IsMoving false, agent stopped and its path cleared) and the
// routine ends for good; otherwise the current state's step runs:
//   SPAWNING         → CHASSING at the first step
//   CHASSING         Chassing(): a running swing is finished first; a dead target is dropped
//                    (DecideTarget); at DistanceFromTarget >= AutoAttackRange walk to the target
//                    ("RUN" true); closer, stop ("RUN" false) and switch to ATTACKING
//   ATTACKING        Attacking(): a living target beyond range (>, not >=) → CHASSING; otherwise
//                    a swing starts when none runs and the cooldown is over; a dead target is
//                    re-decided once the running swing has ended
//   RETURNINGTOLANE  sets the trigger "run" (no transition enters it)
// Melee swing (KeepAttacking): HasAttacked, face the target, wait _damageApplicationDelay, hit the
// swing's target if it is still alive, start the cooldown (_WaitForNextAttack: AutoAttackInterval),
// wait out the rest of _animationDuration. So a melee minion swings every
// max(_animationDuration, _damageApplicationDelay + AutoAttackInterval) seconds.
//
// Sensing: the volume's relay calls OnTriggerEnter/Exit. A registered enemy unit whose kind is in
// DefaultTargetingPriority and that is alive is appended to _targets (twice if it enters twice);
// a registered enemy leaving loses its first entry; both then run DecideTarget()
// (lanes/minion/MinionTargetChoice.h). Trigger volumes of other units are not bodies: ignored.
//
// `T` is the minion's model (VYR_Minion_Actor, the sibling Actor()): an IFighter and ILaneNPC with
// a ComponentMap() holding its NavAgent and MinionAnimator.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IFighter.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "core/types/Enums.h"
#include "lanes/minion/MinionTargetChoice.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/trigger_listener.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace VYR::Controllers::Minion {

/// Animator parameters of the minion's walk.
inline constexpr std::string_view kRunBool = "RUN";
inline constexpr std::string_view kRunTrigger = "run";

template <class T>
class VYR_Abs_MinionAI_Controller : public VYR_Abs_Actor_Controller<T>,
                                    public platform::ITriggerListener {
  public:
    using DamageDealer = Attack::Implementation::VYR_SOAbs_DamageDealer_Controller;
    static constexpr std::size_t kInitialTargetCapacity = 10;

    VYR_Abs_MinionAI_Controller() {
        _targets.reserve(kInitialTargetCapacity);
        _deadTargets.reserve(kInitialTargetCapacity);
    }

    // --- authored
    std::shared_ptr<Maps::VYR_SO_Targettable_Map> _targetmap;
    /// Computes and applies a melee hit.
    std::shared_ptr<const DamageDealer> _damageDealerController;
    /// The enemy team's lane registry.
    std::shared_ptr<const Maps::VYR_SO_Lane_Map> _laneMap;
    /// Seconds from the start of a swing to its damage.
    float _damageApplicationDelay = 0.1f;
    /// Seconds of one attack routine.
    float _animationDuration = 0.5f;
    /// Kinds of unit this minion fights (a set: the order does not matter).
    std::vector<VYR_ETargetDescription> DefaultTargetingPriority;

    // --- state
    EAIState AIState() const { return _AIState; }
    const Lanes::MinionTargetList& Targets() const { return _targets; }
    /// A swing (or shot) is running.
    bool IsAttacking() const { return _attackHandle.IsRunning(); }
    /// The cooldown after the last swing is over.
    bool CanAttack() const { return !_canAttackHandle.IsRunning(); }

    // --- the state steps, in slot order
    virtual void Spawning() { _AIState = EAIState::CHASSING; }

    virtual void Chassing() {
        if (IsAttacking()) return;  // a swing is finished before the minion moves
        T* minion = this->Actor();
        if (!minion) return;
        Actor::ITargettable* target = minion->TargetInRange();
        if (!target) return;
        platform::NavAgent* agent = Agent();
        if (!target->IsAlive()) {
            minion->SetIsMoving(false);
            if (agent && agent->IsActiveAndEnabled()) agent->ResetPath();
            DecideTarget();
            return;
        }
        if (minion->DistanceFromTarget() >= minion->AutoAttackRange()) {
            minion->SetIsMoving(true);
            if (agent && agent->IsActiveAndEnabled()) {
                agent->Resume();
                agent->SetDestination(target->Transform().Position());
            }
            if (platform::Animator* animator = AnimatorOf())
                if (!animator->GetBool(kRunBool)) animator->SetBool(kRunBool, true);
            return;
        }
        minion->SetIsMoving(false);
        if (agent && agent->IsActiveAndEnabled()) agent->ResetPath();
        if (platform::Animator* animator = AnimatorOf()) animator->SetBool(kRunBool, false);
        _AIState = EAIState::ATTACKING;
    }

    virtual void Attacking() {
        T* minion = this->Actor();
        if (!minion) return;
        Actor::ITargettable* target = minion->TargetInRange();
        if (!target) return;
        if (target->IsAlive()) {
            if (minion->DistanceFromTarget() > minion->AutoAttackRange()) {
                _AIState = EAIState::CHASSING;
                return;
            }
            if (!IsAttacking() && CanAttack())
                _attackHandle = this->StartRoutine(platform::Segment::Frame, KeepAttacking());
            return;
        }
        if (IsAttacking()) return;
        DecideTarget();
    }

    virtual void ReturnToLane() {
        if (platform::Animator* animator = AnimatorOf()) animator->SetTrigger(kRunTrigger);
    }

    /// Prunes dead candidates and picks the nearest, else the lane target.
    virtual void DecideTarget() {
        if (T* minion = this->Actor())
            Lanes::DecideMinionTarget(_targets, _deadTargets, *minion, _laneMap.get());
    }

    // --- sensing (through the volume's relay)
    void OnTriggerEnter(platform::Collider& other) override {
        if (other.IsTrigger()) return;
        Actor::ITargettable* unit = EnemyUnit(other);
        if (!unit) return;
        if (!IsAccepted(unit->TargetDescription()) || !unit->IsAlive()) return;
        _targets.emplace_back(unit);
        DecideTarget();
    }

    void OnTriggerExit(platform::Collider& other) override {
        if (other.IsTrigger()) return;
        Actor::ITargettable* unit = EnemyUnit(other);
        if (!unit) return;
        auto entry = std::find(_targets.begin(), _targets.end(), unit);
        if (entry != _targets.end()) _targets.erase(entry);
        DecideTarget();
    }

  protected:
    void OnEnable() override {
        if (T* minion = this->Actor()) minion->SetIsTargettable(true);
    }
    void Start() override {
        T* minion = this->Actor();
        if (!minion) return;
        FaceTarget(*minion);
        _AIState = EAIState::SPAWNING;
        this->StartRoutine(platform::Segment::Frame, _MinionAICoroutine());
    }

    /// One melee swing (see the file comment). The ranged kind replaces it with a shot.
    virtual platform::Routine KeepAttacking() {
        T* minion = this->Actor();
        if (!minion) co_return;
        minion->SetHasAttacked(true);
        FaceTarget(*minion);
        // The swing is aimed at the target it started on.
        platform::Ref<Actor::ITargettable> target(minion->TargetInRange());
        co_await platform::WaitSeconds{_damageApplicationDelay};
        minion = this->Actor();
        if (!minion) co_return;
        if (Actor::ITargettable* t = target.Get(); t && t->IsAlive() && _damageDealerController)
            _damageDealerController->ApplyDamage(minion, t);
        _canAttackHandle = this->StartRoutine(platform::Segment::Frame, _WaitForNextAttack());
        co_await platform::WaitSeconds{_animationDuration - _damageApplicationDelay};
    }

    /// The cooldown: the minion's AutoAttackInterval, read when it starts.
    virtual platform::Routine _WaitForNextAttack() {
        T* minion = this->Actor();
        if (!minion) co_return;
        co_await platform::WaitSeconds{minion->AutoAttackInterval()};
    }

    platform::Routine _MinionAICoroutine() {
        for (;;) {
            T* minion = this->Actor();
            if (!minion) co_return;
            if (!minion->IsAlive()) {
                minion->SetIsMoving(false);
                if (platform::NavAgent* agent = Agent()) {
                    agent->Stop();
                    if (agent->IsActiveAndEnabled()) agent->ResetPath();
                }
                co_return;
            }
            switch (_AIState) {
                case EAIState::SPAWNING:
                    Spawning();
                    break;
                case EAIState::CHASSING:
                    Chassing();
                    break;
                case EAIState::ATTACKING:
                    Attacking();
                    break;
                case EAIState::RETURNINGTOLANE:
                    ReturnToLane();
                    break;
            }
            co_await platform::NextTick{};
        }
    }

    /// Turns the minion about the vertical axis towards its target, if it has one.
    static void FaceTarget(T& minion) {
        const Actor::ITargettable* target = minion.TargetInRange();
        if (!target) return;
        glm::vec3 to = target->Transform().Position() - minion.Transform().Position();
        to.y = 0.0f;
        if (to.x * to.x + to.z * to.z < 1e-8f) return;
        minion.Transform().SetRotation(platform::LookRotation(glm::normalize(to)));
    }

    platform::NavAgent* Agent() const {
        T* minion = this->Actor();
        return minion ? minion->ComponentMap().NavAgent.Get() : nullptr;
    }
    platform::Animator* AnimatorOf() const {
        T* minion = this->Actor();
        return minion ? minion->ComponentMap().MinionAnimator.Get() : nullptr;
    }

    bool IsAccepted(VYR_ETargetDescription kind) const {
        return std::find(DefaultTargetingPriority.begin(), DefaultTargetingPriority.end(), kind) !=
               DefaultTargetingPriority.end();
    }
    /// The registered unit of the collider's object if it is not of the minion's team.
    Actor::ITargettable* EnemyUnit(const platform::Collider& collider) const {
        const T* minion = this->Actor();
        if (!minion || !_targetmap) return nullptr;
        return _targetmap->GetEnemyTargettable(collider.gameObject(), minion->Team());
    }

    EAIState _AIState = EAIState::SPAWNING;
    Lanes::MinionTargetList _targets;
    platform::RoutineHandle _attackHandle;
    platform::RoutineHandle _canAttackHandle;
    Lanes::MinionTargetList _deadTargets;
};

}  // namespace VYR::Controllers::Minion
