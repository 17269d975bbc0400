// Adae's stance (C2), which opens her attack and defence (VYR_Adae_C2_Attack_Controller,
// VYR_Adae_C2_Defense_Controller).
//
// Stance (physics step): open (shows the attack and defence buttons); using an ability, not
// controllable; 0.05 s; she turns to the launch direction; _stanceDuration s; a player's hero is
// controllable again; close (hides the buttons, cooldown). A sub-ability interrupts it through
// the cancel flags (its CanCancelOtherAbility, the stance's IsCancelable).
#pragma once

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C2_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C2_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C2_Actor> {
  protected:
    platform::Routine _AbilityMainCoroutine() override;
};

}  // namespace VYR::Controllers::Abilities
