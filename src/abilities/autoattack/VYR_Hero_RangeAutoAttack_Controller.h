// A ranged hero's auto-attack: each hit is a homing projectile from the projectile origin at the
// swing's target, initiated with (target, hero). A hit on no target launches nothing.
#pragma once

#include "abilities/autoattack/VYR_Abs_HeroAutoAttack_Controller.h"
#include "projectiles/HeroProjectileLaunch.h"
#include "projectiles/VYR_Projectile_Actor.h"

namespace VYR::Controllers::Abilities {

class VYR_Hero_RangeAutoAttack_Controller : public VYR_Abs_HeroAutoAttack_Controller {
  public:
    Attack::Projectile::HeroProjectileLaunch launch;

    void Attack(Actor::ITargettable* target) override;

  protected:
    /// The projectile about to be initiated (Jelina tracks its hits here).
    virtual void BeforeInitiate(Actor::Projectile::VYR_Projectile_Actor&) {}
};

}  // namespace VYR::Controllers::Abilities
