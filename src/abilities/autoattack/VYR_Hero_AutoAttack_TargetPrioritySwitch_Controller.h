// A small ability that switches the kinds of target the hero's auto-attack prefers: a launch
// hands this model's DefaultTargetingPriority to the main auto-attack (ChangeTargetPriority),
// which swings at once when it is idle. No cooldown, mana or state.
#pragma once

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"
#include "actors/abilities/VYR_Hero_RangeAutoAttack_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Hero_AutoAttack_TargetPrioritySwitch_Controller final
    : public VYR_Abs_Hero_ActiveAbility_Controller<
          Actors::Abilities::VYR_Hero_RangeAutoAttack_Actor> {
  public:
    platform::Ref<VYR_Abs_HeroAutoAttack_Controller> _mainAutoAttackController;

    void TriggerAbility() override {
        if (!IsMainRoutineRunning())
            _abilityCoroutineHandle =
                StartRoutine(platform::Segment::Physics, _AbilityMainCoroutine());
    }

  protected:
    platform::Routine _AbilityMainCoroutine() override {
        const auto* model = Actor();
        if (auto* main = _mainAutoAttackController.Get(); main && model)
            main->ChangeTargetPriority(model->DefaultTargetingPriority());
        co_return;
    }
};

}  // namespace VYR::Controllers::Abilities
