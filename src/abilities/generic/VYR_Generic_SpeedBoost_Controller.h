// The speed boost: one physics step after the cast, the hero's Speed grows by SpeedBoost percent
// of its current value for SpeedBoostDuration seconds, and the cooldown starts (the boost never
// opens, so the hero is not using an ability meanwhile). Each use removes exactly what it added,
// on its own timer, so speed changes made in between are kept and overlapping boosts stack.
//
// The removal belongs to the world, not to this controller: a hero whose ability object is
// switched off (or a controller destroyed) mid-boost still loses the bonus on time.
#pragma once

#include "abilities/VYR_Abs_Hero_ActiveAbility_Controller.h"
#include "actors/abilities/generic/VYR_Generic_SpeedBoost_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Generic_SpeedBoost_Controller : public VYR_Abs_Hero_ActiveAbility_Controller<
                                              Actors::Abilities::VYR_Generic_SpeedBoost_Actor> {
  public:
    /// The speed added by the last use.
    float BonusSpeed() const { return _bonusSpeed; }

  protected:
    platform::Routine _AbilityMainCoroutine() override;

  private:
    float _bonusSpeed = 0.0f;
};

}  // namespace VYR::Controllers::Abilities
