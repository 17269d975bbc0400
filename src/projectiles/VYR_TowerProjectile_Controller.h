// The tower's projectile: faces the target once at its first step (late frame), then flies
// straight; it flies on when the target dies and expires kLifetime seconds after its creation.
#pragma once

#include "projectiles/VYR_Abs_HomingProjectile_Controller.h"

namespace VYR::Controllers::Attack::Projectile {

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
