// Base of the controllers of non-hero fighters' abilities (the river monster's).
//
//   OnInitialize → Initialize; OnAbilityLaunched → TriggerAbility; OnCooldown → StartCooldown
//
// TriggerAbility: ignored while on cooldown; a USABLE ability becomes USED and its routine
// starts (per frame). No mana, no cancel, no running flag. StartCooldown(true) with a positive
// Cooldown starts the countdown unless it runs; anything else resets: the countdown stops,
// IsOnCooldown false, USABLE. The countdown is the hero abilities' one.
#pragma once

#include <memory>
#include <type_traits>

#include "abilities/CooldownCountdown.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "actors/abilities/VYR_Abs_NPCAbility_Actor.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/log/assert.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_NPCAblity_Controller : public platform::Component {
    static_assert(std::is_base_of_v<Actors::Abilities::VYR_Abs_NPCAbility_Actor, T>,
                  "a non-hero ability controller drives a non-hero ability model");

  public:
    T* AbilityActor() const { return _abilityActor.Get(); }
    void SetAbilityActor(T* actor) { _abilityActor = actor; }
    std::shared_ptr<const VYR_SO_AbilityEffects> AbilityEffects;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> TargetMap;

    bool IsCooldownRunning() const { return _cooldownCoroutineHandle.IsRunning(); }

    virtual void Initialize() = 0;
    virtual void TriggerAbility() {
        T* actor = _abilityActor.Get();
        if (!actor || actor->IsOnCooldown()) return;
        if (actor->AbilityCurrentState() != EAbilityState::USABLE) return;
        actor->SetAbilityCurrentState(EAbilityState::USED);
        _abilityCoroutineHandle = StartRoutine(platform::Segment::Frame, _AbilityCoroutine());
    }

  protected:
    virtual platform::Routine _AbilityCoroutine() = 0;
    virtual void StartCooldown(bool isOnCooldown) {
        T* actor = _abilityActor.Get();
        if (actor && isOnCooldown && actor->Cooldown() > 0.0f) {
            if (!_cooldownCoroutineHandle.IsRunning())
                _cooldownCoroutineHandle =
                    StartRoutine(platform::Segment::Frame, _CooldownCoroutine());
            return;
        }
        ResetCooldown();
    }

    void Awake() override {
        if (!_abilityActor) _abilityActor = GetComponent<T>();
        VYR_ASSERT(_abilityActor, "an ability controller needs its ability model on \"" +
                                      gameObject().Name() + "\"");
    }
    void OnEnable() override {
        T* actor = _abilityActor.Get();
        if (!actor) return;
        Listen(actor->OnInitialize(), [this] { Initialize(); });
        Listen(actor->OnAbilityLaunched(), [this] { TriggerAbility(); });
        Listen(actor->OnCooldown(), [this](bool value) { StartCooldown(value); });
    }

    platform::Routine _CooldownCoroutine() {
        return CountDownCooldown(platform::Ref<INPCAbility>(_abilityActor.Get()), world().Time());
    }
    void ResetCooldown() {
        _cooldownCoroutineHandle.Stop();
        T* actor = _abilityActor.Get();
        if (!actor) return;
        actor->SetIsOnCooldown(false);
        actor->SetAbilityCurrentState(EAbilityState::USABLE);
    }

    platform::Ref<T> _abilityActor;
    platform::RoutineHandle _abilityCoroutineHandle;
    platform::RoutineHandle _cooldownCoroutineHandle;
};

}  // namespace VYR::Controllers::Abilities
