// Adae's auto-attack view: before its first frame it starts two routines that each wait one
// second and end. It shows nothing: her swings are the hero animator's "ENGAGE", which her
// attack's controller sets and her figure plays.
#pragma once

#include "actors/abilities/VYR_Abs_Hero_AutoAttack_Actor.h"
#include "hud/abilityviews/VYR_Abs_CombatAutoAttack_View.h"
#include "platform/routines/routine.h"

namespace VYR::Views::Abilities {

class VYR_Adae_AutoAttack_View : public View::Attack::VYR_Abs_CombatAutoAttack_View<
                                     Actors::Abilities::VYR_Abs_Hero_AutoAttack_Actor> {
  public:
    int RoutinesStarted() const { return _routinesStarted; }

  protected:
    void Start() override;

  private:
    platform::Routine _WaitCoroutine();
    int _routinesStarted = 0;
};

}  // namespace VYR::Views::Abilities
