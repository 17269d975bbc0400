// The three ways a homing projectile flies (see VYR_Abs_HomingProjectile_Controller for the
// hit and the removal).
//
//                 segment     lifetime   steering
//   hero          per frame   none       face the target's body centre, advance Speed x dt
//   minion        per frame   none       face it, close Speed x dt of the remaining distance
//   tower         late frame  3 s        face it once at the first step, then fly straight
//
// Hero and minion projectiles are removed at their next step once the target is no longer
// alive; a tower projectile flies on and expires.
#pragma once

#include "projectiles/VYR_Abs_HomingProjectile_Controller.h"

namespace VYR::Controllers::Attack::Projectile {

/// Heroes' ranged auto-attacks. The only kind that raises the model's HasHit.
class VYR_Projectile_Controller final : public VYR_Abs_HomingProjectile_Controller {
  protected:
    void Move(Actor::ITargettable& target, float dt) override;
    bool RaisesHitEvent() const override { return true; }
};

/// Ranged minions. It slows down as it nears the centre and relies on touching the target's
/// collider before it gets there.
class VYR_MinionProjectile_Controller final : public VYR_Abs_HomingProjectile_Controller {
  protected:
    void Move(Actor::ITargettable& target, float dt) override;
};

/// Towers. Keeps the aim taken at its first step, so it can miss a target that moves.
class VYR_TowerProjectile_Controller final : public VYR_Abs_HomingProjectile_Controller {
  public:
    /// Seconds after its creation at which a tower projectile still flying is removed.
    static constexpr float kLifetime = 3.0f;

  protected:
    void Awake() override;
    platform::Segment FlightSegment() const override { return platform::Segment::Late; }
    platform::Routine _Flight() override;
    void Move(Actor::ITargettable& target, float dt) override;

  private:
    void Advance(float dt);
    double _createdAt = 0.0;
};

}  // namespace VYR::Controllers::Attack::Projectile
