// Adae's warp stance (C3), which offers her two warps (VYR_Adae_C3_Wrap_Controller, C3_SUB_1
// left, C3_SUB_2 right).
//
// Stance Initialize: with R = AbilityRange and a = _clonesAngle, the two destinations (the warp
// objects, children of the stance) are placed at local (-b, h, R) and (b, h, R), b = R cot a,
// h the hero's height, facing as the hero; not recomputed later (not on level-up). An angle
// outside (0, pi/2] would put them behind her or infinitely far: it is refused at load, and
// here it leaves the destinations where they were authored.
//
// Stance (physics step): open (shows the warp buttons); using an ability, not controllable;
// 0.05 s; she turns to the launch direction; _stanceDuration s; then the end of the stance.
// End (also on cancel, e.g. by a warp): every other ability of hers has its cooldown countdown
// set to 0 (a running cooldown ends at its next step); if alive she is controllable (AI heroes
// included); close.
#pragma once

#include "abilities/adae/VYR_Adae_Ability_Controller.h"
#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Adae_C3_Controller
    : public VYR_Adae_Ability_Controller<Actors::Abilities::VYR_Adae_C3_Actor> {
  public:
    void Initialize() override;
    void CancelAbility() override;

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    void EndStance();
};

}  // namespace VYR::Controllers::Abilities
