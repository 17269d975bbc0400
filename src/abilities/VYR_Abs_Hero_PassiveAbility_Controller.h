// Base of PASSIVE abilities: every launch request starts another main routine (no state, mana
// or cancel check). Open and close do nothing; the cancel is the concrete kit's.
#pragma once

#include "abilities/VYR_Abs_HeroAbility_Controlller.h"

namespace VYR::Controllers::Abilities {

template <class T>
class VYR_Abs_Hero_PassiveAbility_Controller : public VYR_Abs_HeroAbility_Controlller<T> {
  public:
    void TriggerAbility() override {
        const int before = this->CooldownStarts();
        this->_abilityCoroutineHandle =
            this->StartRoutine(platform::Segment::Physics, _AbilityMainCoroutine());
        T* actor = this->Actor();
        if (actor && this->CooldownStarts() == before) actor->SetIsRunning(true);
    }

  protected:
    void OpenAbility() override {}
    void CloseAbility() override {}
    virtual platform::Routine _AbilityMainCoroutine() = 0;
};

}  // namespace VYR::Controllers::Abilities
