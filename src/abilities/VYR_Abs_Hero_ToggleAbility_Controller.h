// Base of TOGGLE abilities. TriggerAbility, on the model's launch request:
//   running            → CancelAbility (switched off)
//   USABLE             → the cast's checks and payment (CastRules; a refusal ends it), then the
//                        main routine starts; USED and IsRunning
//   otherwise (cooling) → CancelAbility
// The cancel is the concrete kit's.
#pragma once

#include "abilities/CastRules.h"
#include "abilities/VYR_Abs_HeroAbility_Controlller.h"
#include "platform/log/assert.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_Hero_ToggleAbility_Controller : public VYR_Abs_HeroAbility_Controlller<T> {
  public:
    void TriggerAbility() override {
        T* actor = this->Actor();
        if (!actor) return;
        if (actor->IsRunning()) {
            this->CancelAbility();
            return;
        }
        if (actor->AbilityCurrentState() != EAbilityState::USABLE) {
            this->CancelAbility();
            return;
        }
        Actor::Hero::VYR_Hero_Actor* hero = actor->HeroActor();
        if (!VYR_ASSERT(hero, "a hero ability model needs its HeroActor to be cast")) return;
        if (!CastRules::CheckAndPay(*actor, *hero)) return;
        this->StartMainRoutine(_AbilityMainCoroutine());
    }

  protected:
    void OpenAbility() override {
        if (T* actor = this->Actor()) CastRules::OpenAbility(*actor, actor->HeroActor());
    }
    void CloseAbility() override {
        if (T* actor = this->Actor()) CastRules::CloseAbility(*actor, actor->HeroActor());
    }
    virtual platform::Routine _AbilityMainCoroutine() = 0;
};

}  // namespace VYR::Controllers::Abilities
