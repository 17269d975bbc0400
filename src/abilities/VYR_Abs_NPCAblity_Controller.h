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
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/log/assert.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_NPCAblity_Controller : public VYR_Abs_Actor_Controller<T> {
    static_assert(std::is_base_of_v<Actors::Abilities::VYR_Abs_NPCAbility_Actor, T>,
                  "a non-hero ability controller drives a non-hero ability model");

  public:
    // --- authored: the model driven (Actor(), SetActor(); the T on this object when unset), and
    std::shared_ptr<const VYR_SO_AbilityEffects> AbilityEffects;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> TargetMap;

    bool IsCooldownRunning() const { return _cooldownCoroutineHandle.IsRunning(); }

    virtual void Initialize() = 0;
    virtual void TriggerAbility() {
        T* actor = this->Actor();
        if (!actor || actor->IsOnCooldown()) return;
        if (actor->AbilityCurrentState() != EAbilityState::USABLE) return;
        actor->SetAbilityCurrentState(EAbilityState::USED);
        _abilityCoroutineHandle = this->StartRoutine(platform::Segment::Frame, _AbilityCoroutine());
    }

  protected:
    virtual platform::Routine _AbilityCoroutine() = 0;
    virtual void StartCooldown(bool isOnCooldown) {
        T* actor = this->Actor();
        if (actor && isOnCooldown && actor->Cooldown() > 0.0f) {
            if (!_cooldownCoroutineHandle.IsRunning())
                _cooldownCoroutineHandle =
                    this->StartRoutine(platform::Segment::Frame, _CooldownCoroutine());
            return;
        }
        ResetCooldown();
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
    }

    platform::Routine _CooldownCoroutine() {
        return CountDownCooldown(platform::Ref<INPCAbility>(this->Actor()), this->world().Time());
    }
    void ResetCooldown() {
        _cooldownCoroutineHandle.Stop();
        T* actor = this->Actor();
        if (!actor) return;
        actor->SetIsOnCooldown(false);
        actor->SetAbilityCurrentState(EAbilityState::USABLE);
    }

    platform::RoutineHandle _abilityCoroutineHandle;
    platform::RoutineHandle _cooldownCoroutineHandle;
};

}  // namespace VYR::Controllers::Abilities
