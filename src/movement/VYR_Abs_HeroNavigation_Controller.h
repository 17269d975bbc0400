// Hero navigation: the navigation agent's speed, teleports, and the navigation area under the
// hero.
//
// The agent walks at the hero's Speed (copied again on every OnSpeedChange while enabled) and
// never turns the hero: facing belongs to steering, chasing and abilities. Every physics step
// for the hero's whole life, the area under the agent is sampled and CurrentNavigationLayer set
// to its index (MapArea::NoSingleArea when no single area bit is found), which raises
// OnNavigationLayerChanged only on change (stealth in bushes, base regeneration).
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <type_traits>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/interfaces/IMovable.h"
#include "core/interfaces/INavigationUser.h"
#include "movement/NavigationLayer.h"
#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Movement {

template <class T>
class VYR_Abs_HeroNavigation_Controller : public VYR_Abs_Actor_Controller<T> {
    static_assert(std::is_base_of_v<IMovable, T> && std::is_base_of_v<INavigationUser, T>,
                  "the navigation controller drives a movable navigation user");

  public:
    /// The hero's navigation agent (the one on this object when it wakes).
    platform::NavAgent* Agent() const { return _navMeshAgent.Get(); }

    /// Warps the navigation agent, and so the hero, to the walkable point nearest `position`
    /// (within Navigation::kPlacementRadius) at once. A hero whose agent cannot take it
    /// (disabled, or no navigation mesh yet) is placed at `position` directly; its agent joins
    /// the mesh from there when it can. A target with no walkable point near it leaves an agent
    /// on the mesh where it is, with a warning (moving only the transform would let the agent
    /// drag the hero part of the way along the surface).
    void TeleportCharacter(const glm::vec3& position) {
        platform::NavAgent* agent = _navMeshAgent.Get();
        if (agent && agent->Warp(position)) return;
        if (agent && agent->IsActiveAndEnabled() && HasNavMesh()) {
            platform::Log::Warning("Hero navigation on \"" + this->gameObject().Name() +
                                   "\": no walkable point near the teleport target; the hero "
                                   "stays where it is");
            return;
        }
        this->transform().SetPosition(position);
    }

    /// The last navigation-mesh sample under the agent (position and area bit mask).
    const platform::NavHit& CurrentHit() const { return _currentHit; }

  protected:
    void Awake() override {
        VYR_Abs_Actor_Controller<T>::Awake();
        _navMeshAgent =
            platform::Ref<platform::NavAgent>(this->template GetComponent<platform::NavAgent>());
        // Set before the agent's first step, so it never turns the hero even once.
        if (platform::NavAgent* agent = _navMeshAgent.Get()) agent->SetUpdateRotation(false);
    }

    void Start() override {
        _started = true;
        if (!this->Actor() || !_navMeshAgent) {
            platform::Log::Error("Hero navigation on \"" + this->gameObject().Name() +
                                 "\": needs a hero model and a navigation agent on its object");
            return;
        }
        CopySpeedToAgent();
        StartSampling();
    }

    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(actor->OnSpeedChange(), [this](float speed) {
            if (platform::NavAgent* agent = _navMeshAgent.Get()) agent->SetSpeed(speed);
        });
        // Back from a deactivation: its routines were stopped and changes of speed went unheard.
        if (_started && _navMeshAgent) {
            CopySpeedToAgent();
            StartSampling();
        }
    }

  private:
    bool HasNavMesh() const {
        const auto* nav = this->world().template GetService<platform::Navigation>();
        return nav && nav->Mesh();
    }

    void CopySpeedToAgent() {
        if (T* actor = this->Actor())
            if (platform::NavAgent* agent = _navMeshAgent.Get()) agent->SetSpeed(actor->Speed());
    }

    void StartSampling() {
        if (!_samplingHandle.IsRunning())
            _samplingHandle =
                this->StartRoutine(platform::Segment::Physics, _AreaSamplingCoroutine());
    }

    platform::Routine _AreaSamplingCoroutine() {
        for (;;) {
            T* actor = this->Actor();
            const platform::NavAgent* agent = _navMeshAgent.Get();
            if (!actor || !agent) co_return;
            if (agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) {
                _currentHit.position = agent->transform().Position();
                _currentHit.distance = 0.0f;
                _currentHit.areaMask = agent->AreaMaskUnder();
            }
            actor->SetCurrentNavigationLayer(NavigationLayerFromAreaMask(_currentHit.areaMask));
            co_await platform::NextTick{};
        }
    }

    platform::Ref<platform::NavAgent> _navMeshAgent;
    platform::NavHit _currentHit;
    platform::RoutineHandle _samplingHandle;
    bool _started = false;
};

}  // namespace VYR::Controllers::Movement
