// Base of ACTIVE abilities (and the auto-attacks, recall, speed boost).
//
// TriggerAbility, on the model's launch request:
//   1. not USABLE (in use or cooling)                         → ignored
//   2-6. mana, recall cancel, refusal, cancel of the last used ability, payment (CastRules)
//   7. already running                                        → done (the mana is paid)
//   8. the main routine starts in the physics step (its first step runs at once); the ability
//      becomes USED and IsRunning
// CancelAbility kills a running main routine and starts the cooldown. An interrupted use ends
// as a use: when it was still open (IsRunning) it is closed (CloseAbility: sub-abilities and
// overlay hidden, the hero no longer using an ability), or every later cast of the hero would be
// refused. Concrete kits add what their own phases set (control, volumes, dashes). A cancel that
// reaches a use already over (the last used ability is never cleared) only starts the cooldown
// step, which leaves a running countdown alone.
#pragma once

#include "abilities/CastRules.h"
#include "abilities/VYR_Abs_HeroAbility_Controlller.h"
#include "platform/log/assert.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_Hero_ActiveAbility_Controller : public VYR_Abs_HeroAbility_Controlller<T> {
  public:
    void TriggerAbility() override {
        T* actor = this->Actor();
        if (!actor || actor->AbilityCurrentState() != EAbilityState::USABLE) return;
        Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor();
        if (!VYR_ASSERT(hero, "a hero ability model needs its HeroActor to be cast")) return;
        if (!CastRules::CheckAndPay(*actor, *hero)) return;
        actor = this->Actor();  // the cancel of step 5 ran other code
        if (!actor || actor->IsRunning()) return;
        this->StartMainRoutine(_AbilityMainCoroutine());
    }

    void CancelAbility() override {
        T* actor = this->Actor();
        if (!actor) return;
        if (!actor->IsRunning()) {
            actor->SetIsOnCooldown(true);
            return;
        }
        this->_abilityCoroutineHandle.Stop();
        CloseAbility();
    }

  protected:
    void OpenAbility() override {
        if (T* actor = this->Actor()) CastRules::OpenAbility(*actor, actor->HeroActor());
    }
    void CloseAbility() override {
        if (T* actor = this->Actor()) CastRules::CloseAbility(*actor, actor->HeroActor());
    }

    /// The ability's use: typically OpenAbility, its phases, then CloseAbility.
    virtual platform::Routine _AbilityMainCoroutine() = 0;
};

}  // namespace VYR::Controllers::Abilities
