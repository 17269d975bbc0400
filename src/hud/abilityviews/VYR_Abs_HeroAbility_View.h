// The base of every hero ability view: it listens to its ability model while enabled,
// OnInitialize → Initialize() and OnIsRunning(b) → RunView(b), and keeps the handle of its main
// routine, which CancelAbility() stops.
//
// A view enabled after its model was initialized (a hero dressed after its bar bound it)
// initializes at once, so it never misses the clips Initialize hands its sources.
#pragma once

#include "hud/abilityviews/HeroAbilityViewParts.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"

namespace VYR::Views::Abilities {

template <class T>
class VYR_Abs_HeroAbility_View : public HeroAbilityViewParts {
  public:
    /// The ability shown; the sibling one when unset.
    platform::Ref<T> _abilityActor;

    virtual void Initialize() {}
    virtual void RunView(bool isRunning) = 0;
    virtual void CancelAbility() {
        if (_mainRoutine.IsRunning()) _mainRoutine.Stop();
    }

    bool IsMainRoutineRunning() const { return _mainRoutine.IsRunning(); }

  protected:
    void Awake() override {
        if (!_abilityActor) _abilityActor = platform::Ref<T>(GetComponent<T>());
    }
    void OnEnable() override {
        T* ability = _abilityActor.Get();
        if (!ability) return;
        Listen(ability->OnInitialize(), [this] { Initialize(); });
        Listen(ability->OnIsRunning(), [this](bool running) { RunView(running); });
        if (ability->IsInitialized()) Initialize();
        OnViewEnabled(*ability);
    }
    /// The enable hook: subscriptions of the view's own (released when it is disabled).
    virtual void OnViewEnabled(T&) {}

    Actors::Abilities::VYR_Abs_HeroAbility_Actor* AbilityModel() const override {
        return _abilityActor.Get();
    }
    T* Ability() const { return _abilityActor.Get(); }

    platform::RoutineHandle _mainRoutine;
};

}  // namespace VYR::Views::Abilities
