// Base of every hero ability controller: the behaviour beside one ability model. Nothing calls
// a controller; it reacts to its model's requests:
//
//   OnInitialize             → Initialize
//   OnAbilityLaunched        → TriggerAbility
//   OnCooldown(value)        → StartCooldown(value)
//   OnCancel                 → CancelAbility
//   OnOverlayAbilityLaunched → TriggerOverlayAbility
//
// subscribed in this order while enabled. Disabling removes the subscriptions but leaves
// running routines alone.
//
// StartCooldown(isOnCooldown):
//   1. false: ResetCooldown, done
//   2. IsRunning = false
//   3. the player's ability bar (if one exists and the hero is not AI) forgets this ability
//   4. Cooldown <= 0: IsOnCooldown = false (which re-enters with false), done
//   5. the cooldown routine starts unless it already runs (a running countdown is never
//      restarted)
// The cooldown routine (per frame): USED and CooldownCountdown = Cooldown on its first step;
// every step, the first included, a countdown at or below 0 ends it (IsOnCooldown = false,
// USABLE), otherwise the frame time is taken off. Main routines run in the physics step.
//
// The steps a use is written in: `co_await Phase(seconds, each)` and `co_await ModelPhase(length,
// each)`, the timed phases (sub-routines: they start and end inside the caller's steps, so a
// phase waits exactly the ticks a hand-written loop did), HeldHero (abilities/HeldHero.h) for
// the phases that hold the hero, and the sibling lookups of abilities/HeroSiblings.h.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <type_traits>

#include "abilities/CooldownCountdown.h"
#include "abilities/HeldHero.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"
#include "platform/log/assert.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_HeroAbility_Controlller : public VYR_Abs_Actor_Controller<T> {
    static_assert(std::is_base_of_v<Actors::Abilities::VYR_Abs_HeroAbility_Actor, T>,
                  "a hero ability controller drives a hero ability model");

  public:
    // --- authored: the model driven (Actor(), SetActor(); the T on this object when unset), and
    std::shared_ptr<const VYR_SO_AbilityEffects> AbilityEffects;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> TargetMap;

    bool IsCooldownRunning() const { return _cooldownCoroutineHandle.IsRunning(); }
    bool IsMainRoutineRunning() const { return _abilityCoroutineHandle.IsRunning(); }

    // --- the operations, in slot order
    virtual void Initialize() {}
    virtual void TriggerAbility() = 0;
    virtual void TriggerOverlayAbility() {}
    virtual void CancelAbility() = 0;
    virtual void CancelAndResetAbility() {}

  protected:
    virtual platform::Routine _CooldownCoroutine() {
        return CountDownCooldown(platform::Ref<IHeroAbility>(this->Actor()), this->world().Time());
    }
    virtual void OpenAbility() = 0;
    virtual void CloseAbility() = 0;
    virtual void StartCooldown(bool isOnCooldown) {
        T* actor = this->Actor();
        if (!actor) return;
        if (!isOnCooldown) {
            ResetCooldown();
            return;
        }
        ++_cooldownStarts;
        actor->SetIsRunning(false);
        Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor();
        if (hero && !hero->AI())
            if (IAbilitiesInputsWrapper* input = AbilitiesInputsLocator::Find(this->world());
                input && input->CurrentAbility() == static_cast<IHeroAbility*>(actor))
                input->SetCurrentAbility(nullptr);
        if (!(actor->Cooldown() > 0.0f)) {
            actor->SetIsOnCooldown(false);
            return;
        }
        if (!_cooldownCoroutineHandle.IsRunning())
            _cooldownCoroutineHandle =
                this->StartRoutine(platform::Segment::Frame, _CooldownCoroutine());
    }

    void Awake() override {
        VYR_Abs_Actor_Controller<T>::Awake();
        VYR_ASSERT(this->Actor(), "an ability controller needs its ability model on \"" +
                                      this->gameObject().Name() + "\"");
    }
    void OnEnable() override {
        T* actor = this->Actor();
        if (!actor) return;
        this->Listen(actor->OnInitialize(), [this] { Initialize(); });
        this->Listen(actor->OnAbilityLaunched(), [this] { TriggerAbility(); });
        this->Listen(actor->OnCooldown(), [this](bool value) { StartCooldown(value); });
        this->Listen(actor->OnCancel(), [this] { CancelAbility(); });
        this->Listen(actor->OnOverlayAbilityLaunched(), [this] { TriggerOverlayAbility(); });
    }
    // OnDisable: the subscriptions go with the component's enabled state.

    /// Stops a running countdown and makes the ability usable.
    void ResetCooldown() {
        _cooldownCoroutineHandle.Stop();
        if (T* actor = this->Actor()) actor->SetAbilityCurrentState(EAbilityState::USABLE);
    }

    /// Starts the main routine in the physics step and, unless the use already ended inside
    /// that routine's first step, marks the ability USED and running. (Marking it after an
    /// ended use would leave it running for ever: every later launch would be refused as
    /// still running, after paying its mana.)
    void StartMainRoutine(platform::Routine main) {
        const int cooldownStartsBefore = _cooldownStarts;
        _abilityCoroutineHandle = this->StartRoutine(platform::Segment::Physics, std::move(main));
        if (_cooldownStarts != cooldownStartsBefore) return;
        T* actor = this->Actor();
        if (!actor) return;
        actor->SetAbilityCurrentState(EAbilityState::USED);
        actor->SetIsRunning(true);
    }

    /// The short wait of a cast between holding the hero and taking her aim.
    static constexpr float kAimDelay = 0.05f;

    /// The opening of a cast that holds the hero, as the kits write it: with her model's hero
    /// in `hero` (null: nothing happens), the use opens, `held` holds her (given back by
    /// `giveBack`), kAimDelay passes, then `hero` is read again (null once her model or she is
    /// gone) and `aim(*hero)` runs.
    template <class Aim>
    platform::Routine OpenHeldCast(HeldHero& held, HeldHero::GiveBack giveBack,
                                   Actor::Hero::VYR_Hero_Actor*& hero, Aim aim) {
        T* actor = this->Actor();
        if (!(hero = actor ? actor->HeroActor() : nullptr)) co_return;
        OpenAbility();
        held.Hold(*hero, giveBack);
        co_await platform::WaitSeconds{kAimDelay};
        hero = (actor = this->Actor()) ? actor->HeroActor() : nullptr;
        if (hero) aim(*hero);
    }

    /// Her model and its hero are both still there (after a wait).
    bool HeroStill() const {
        const T* actor = this->Actor();
        return actor && actor->HeroActor();
    }

    /// What a phase does each tick by default: nothing but wait.
    struct JustWait {
        void operator()(auto&&...) const {}
    };

    /// A timed phase of `seconds`: each tick while the elapsed time is below them,
    /// `each(elapsed)` runs, the frame time is added and the phase waits a tick.
    template <class Each = JustWait>
    platform::Routine Phase(float seconds, Each each = {}) {
        for (float elapsed = 0.0f; elapsed < seconds;) {
            each(elapsed);
            elapsed += this->world().Time().DeltaTime();
            co_await platform::NextTick{};
        }
    }

    /// A timed phase as long as the model says: each tick while the model lives and the elapsed
    /// time is below `length(model)` (read again every tick), `each(model, elapsed)` runs, the
    /// frame time is added and the phase waits a tick. A model gone ends it.
    template <class Length, class Each = JustWait>
    platform::Routine ModelPhase(Length length, Each each = {}) {
        for (float elapsed = 0.0f;;) {
            T* actor = this->Actor();
            if (!actor || !(elapsed < length(*actor))) co_return;
            each(*actor, elapsed);
            elapsed += this->world().Time().DeltaTime();
            co_await platform::NextTick{};
        }
    }

    /// How many uses have ended (cooldown starts) so far.
    int CooldownStarts() const { return _cooldownStarts; }

    platform::RoutineHandle _cooldownCoroutineHandle;
    platform::RoutineHandle _abilityCoroutineHandle;
    /// Launch direction a main routine captures at its start.
    glm::vec2 _baseDirection{0.0f, 0.0f};

  private:
    /// Counts cooldown starts (uses ended), so a start can tell whether its use already ended.
    int _cooldownStarts = 0;
};

}  // namespace VYR::Controllers::Abilities
