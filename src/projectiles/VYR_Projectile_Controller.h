// The hero's homing projectile: faces the target's body centre and advances Speed x dt each
// frame; removed at its next step once the target is no longer alive.
#pragma once

#include "projectiles/VYR_Abs_HomingProjectile_Controller.h"

namespace VYR::Controllers::Attack::Projectile {

/// Heroes' ranged auto-attacks. The only kind that raises the model's HasHit.
class VYR_Projectile_Controller final : public VYR_Abs_HomingProjectile_Controller {
  protected:
    void Move(Actor::ITargettable& target, float dt) override;
    bool RaisesHitEvent() const override { return true; }
};

}  // namespace VYR::Controllers::Attack::Projectile
