// The ranged minion's homing projectile: faces the target and closes Speed x dt of the
// remaining distance each frame; removed at its next step once the target is no longer alive.
#pragma once

#include "projectiles/VYR_Abs_HomingProjectile_Controller.h"

namespace VYR::Controllers::Attack::Projectile {

/// Ranged minions. It slows down as it nears the centre and relies on touching the target's
/// collider before it gets there.
class VYR_MinionProjectile_Controller final : public VYR_Abs_HomingProjectile_Controller {
  protected:
    void Move(Actor::ITargettable& target, float dt) override;
};

}  // namespace VYR::Controllers::Attack::Projectile
