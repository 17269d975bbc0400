// Hero movement: steering from the local player's "movement" input, and the scripted straight
// moves and turns that abilities use.
//
// Steering (the player's hero only; AI heroes never read input): while the "movement" action is
// held, a physics-step routine turns the hero towards the input direction (a HEAVEN hero reads
// the input negated, since its side of the map faces the other way) and walks it forward along
// its facing at its Speed. Releasing the input stops the hero at once.
//
// Scripted translations (dashes) move along the facing at a given speed, ignoring IsMovable and
// IsControllable. Every move, steered or scripted, goes through the hero's navigation agent
// (NavAgent::Move), so neither ever leaves the walkable surface: a wall stops the move and the
// hero slides along it, a dash included. A hero without an agent on the mesh (no navigation in
// the world) moves its transform. All translations of one controller share one timer
// that each running translation advances, so overlapping ones count their time together; the
// first to find the timer past its duration ends and resets it, and any other counts on from 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/IHeroAI.h"
#include "core/interfaces/IHeroMovement.h"
#include "core/interfaces/IMovable.h"
#include "core/interfaces/IPlayerControllable.h"
#include "core/interfaces/ITargettable.h"
#include "core/interfaces/IToken.h"
#include "core/types/Enums.h"
#include "input/player_actions.h"
#include "movement/HeroRotation.h"
#include "platform/input/input_action.h"
#include "platform/input/player_input.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Movement {

template <class T>
class VYR_Abs_HeroMovement_Controller : public VYR_Abs_Actor_Controller<T>,
                                        public ::VYR::Actor::Hero::IHeroMovement {
    static_assert(std::is_base_of_v<IPlayerControllable, T> && std::is_base_of_v<IMovable, T> &&
                      std::is_base_of_v<::VYR::Actor::ITargettable, T> &&
                      std::is_base_of_v<::VYR::Actor::IDamageable, T> &&
                      std::is_base_of_v<::VYR::Actor::IToken, T> && std::is_base_of_v<IHeroAI, T>,
                  "the movement controller drives a controllable, movable, targettable hero");

  public:
    /// Rotation speed restored by ResetRotationSpeed.
    static constexpr float kDefaultRotationSpeed = 1.0f;

    /// Scripted straight move along the hero's facing: |distance / speed| seconds at `speed`
    /// world units per second (a negative speed moves backwards). Starts at once; does nothing
    /// for a zero or non-finite distance or speed.
    void TranslateHero(float distance, float speed) override {
        if (!std::isfinite(distance) || !std::isfinite(speed) || distance == 0.0f || speed == 0.0f)
            return;
        this->StartRoutine(platform::Segment::Physics,
                           _TranslationCoroutine(std::abs(distance / speed), speed));
    }

    /// Turns the hero to look at the point (target.x, 0, target.z) on the ground plane: a turn
    /// about the up axis only, so a hero standing on a walkable surface above or below height 0
    /// stays upright. A target straight above or below the hero keeps the current rotation.
    void RotateHeroToTarget(const glm::vec3& target) override {
        T* actor = this->Actor();
        if (!actor) return;
        const glm::vec3 from = actor->Transform().Position();
        RotateHeroInDirection(glm::vec2(target.x - from.x, target.z - from.z));
    }

    /// Sets the hero's rotation to the one turning the world forward axis onto
    /// (direction.x, 0, direction.y). A zero direction keeps the current rotation.
    void RotateHeroInDirection(glm::vec2 direction) override {
        T* actor = this->Actor();
        if (!actor || (direction.x == 0.0f && direction.y == 0.0f)) return;
        actor->Transform().SetRotation(GroundDirectionRotation(direction));
    }

    /// Interpolation factor of each steering step: 1 turns fully at once, 0.25 a quarter of the
    /// remaining angle per physics step. Used clamped to [0, 1].
    void SetRotationSpeed(float speed) override { _rotationSpeed = speed; }
    void ResetRotationSpeed() override { _rotationSpeed = _defaultRotationSpeed; }
    float RotationSpeed() const { return _rotationSpeed; }

    /// Seconds elapsed in the current scripted translation (shared by overlapping ones).
    float TranslationTimer() const { return _translationTimer; }
    /// The steering routine runs (the movement input is held).
    bool IsSteering() const { return _steeringHandle.IsRunning(); }

  protected:
    void Awake() override {
        VYR_Abs_Actor_Controller<T>::Awake();
        _navMeshAgent =
            platform::Ref<platform::NavAgent>(this->template GetComponent<platform::NavAgent>());
    }

    void Start() override {
        _setUpDone = true;
        T* actor = this->Actor();
        if (!actor) {
            platform::Log::Error("Hero movement on \"" + this->gameObject().Name() +
                                 "\": no hero model on this object");
            return;
        }
        if (actor->AI()) return;
        _playerInput = platform::Ref<platform::PlayerInput>(
            this->gameObject().template GetComponentInParent<platform::PlayerInput>());
        if (!SubscribeToInput()) return;
        actor->SetIsControllable(true);
        actor->SetIsMovable(true);
        actor->SetIsRotatable(true);
    }

    // Listeners go with the component's enabled state; after the set-up they come back with it.
    void OnEnable() override {
        if (_setUpDone) SubscribeToInput();
    }

    // A disabled controller would never hear the release: end the steering now.
    void OnDisable() override {
        if (_steeringHandle.IsRunning()) StopSteering();
        // Deactivating the object stops the translations; their shared timer starts afresh.
        if (!this->gameObject().ActiveInHierarchy()) _translationTimer = 0.0f;
    }

  private:
    // The action found when the input was subscribed; a map never drops its actions, so it
    // lives as long as the PlayerInput.
    platform::InputAction* MovementAction() const {
        return _playerInput ? _movementAction : nullptr;
    }

    bool SubscribeToInput() {
        T* actor = this->Actor();
        if (!actor || actor->AI()) return false;
        platform::PlayerInput* input = _playerInput.Get();
        _movementAction = input ? input->FindAction(VYR::Input::kMovement) : nullptr;
        platform::InputAction* movement = _movementAction;
        if (!movement) {
            platform::Log::Warning("Hero movement on \"" + this->gameObject().Name() +
                                   "\": no \"movement\" input action among the hero's parents");
            return false;
        }
        this->Listen(movement->started,
                     [this](const platform::InputActionContext&) { OnMovementStarted(); });
        this->Listen(movement->canceled,
                     [this](const platform::InputActionContext&) { OnMovementCanceled(); });
        // A stick already held (the controller re-enabled mid-press) steers without a new press.
        if (movement->IsInProgress() && !_steeringHandle.IsRunning()) OnMovementStarted();
        return true;
    }

    void OnMovementStarted() {
        _steeringHandle.Stop();
        _steeringHandle = this->StartRoutine(platform::Segment::Physics, _SteeringCoroutine());
    }

    void OnMovementCanceled() { StopSteering(); }

    void StopSteering() {
        _steeringHandle.Stop();
        if (T* actor = this->Actor()) {
            actor->SetIsMoving(false);
            actor->SetIsBeingControlled(false);
        }
    }

    // Through the agent, so the move stays on the walkable surface (see the file comment).
    void MoveHero(const glm::vec3& offset) {
        if (platform::NavAgent* agent = _navMeshAgent.Get()) {
            agent->Move(offset);
        } else if (T* actor = this->Actor()) {
            platform::Transform& t = actor->Transform();
            t.SetPosition(t.Position() + offset);
        }
    }

    platform::Routine _SteeringCoroutine() {
        for (;;) {
            T* actor = this->Actor();
            const platform::InputAction* movement = MovementAction();
            if (!actor || !movement || actor->AI()) co_return;

            glm::vec2 v = movement->ReadValue<glm::vec2>();
            if (actor->Team() == ::Team::HEAVEN) v = -v;
            actor->SetDirection(v);
            const bool steered = v != glm::vec2(0.0f);
            if (steered && actor->IsControllable() && actor->IsAlive()) {
                actor->SetIsBeingControlled(true);
                actor->SetIsMoving(true);
                platform::Transform& t = actor->Transform();
                if (actor->IsRotatable())
                    t.SetRotation(
                        SlerpClamped(t.Rotation(), GroundDirectionRotation(v), _rotationSpeed));
                if (actor->IsMovable())
                    MoveHero(t.Forward() * (actor->Speed() * this->world().Time().fixedDeltaTime));
            } else if (actor->IsBeingControlled()) {
                actor->SetIsMoving(false);
            }
            actor->SetIsBeingControlled(steered);
            co_await platform::NextTick{};
        }
    }

    platform::Routine _TranslationCoroutine(float duration, float speed) {
        const float dt = this->world().Time().fixedDeltaTime;
        while (_translationTimer < duration) {
            // The last step covers only the time left, so the hero travels the whole distance
            // and not a step further, whatever the float rounding of the timer.
            const float step = std::min(dt, duration - _translationTimer);
            _translationTimer += dt;
            if (T* actor = this->Actor()) MoveHero(actor->Transform().Forward() * (speed * step));
            co_await platform::NextTick{};
        }
        _translationTimer = 0.0f;
    }

    platform::Ref<platform::NavAgent> _navMeshAgent;
    float _translationTimer = 0.0f;  // TranslationTimer
    float _defaultRotationSpeed = kDefaultRotationSpeed;
    float _rotationSpeed = kDefaultRotationSpeed;
    platform::Ref<platform::PlayerInput> _playerInput;
    platform::InputAction* _movementAction = nullptr;
    platform::RoutineHandle _steeringHandle;
    bool _setUpDone = false;
};

}  // namespace VYR::Controllers::Movement
