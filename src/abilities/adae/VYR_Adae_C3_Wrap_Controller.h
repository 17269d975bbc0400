// A warp of Adae's stance (C3: C3_SUB_1 left, C3_SUB_2 right).
//
// Warp (physics step): the hero's position is kept in PreviousPosition; she is teleported to the
// warp's own object (the walkable point WarpLanding finds there); a player's hero is
// controllable; 1 s; the warp's cooldown starts. A warp never opens or closes: it does not mark
// her as using an ability. A launch whose destination has no landing (a wall, off the map) is
// refused before anything of the cast: no mana, no cooldown, the stance goes on, and the log
// says "WARP DESTINATION UNREACHABLE".
#pragma once

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C3_Wrap_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C3_Wrap_Actor> {
  public:
    void TriggerAbility() override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;
};

}  // namespace VYR::Controllers::Abilities
