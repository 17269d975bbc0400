// Flies a skill shot (VYR_StraightLineProjectile_Actor) and applies its hits.
//
// Flight, started by the model's OnInitialize, per frame:
//   1. face Direction on the ground plane; Duration = Distance / Speed; time = 0
//   2. while time < Duration: time += frame time, advance Speed x frame time, next frame
//   3. then remove the projectile
// Hit, when its trigger touches a solid collider:
//   1. the collider's object must be in the targettable registry
//   2. units of Token's team and units not alive are skipped
//   3. each entry of Damages, in order, at Level, with Attacker as attacker
//   4. HasHit pulses; the hit view plays
//   5. with DestroyOnHit the projectile is removed, otherwise it flies on
// Each collider contact is a separate hit, so a unit with two bodies is hit twice; sensing
// volumes (trigger colliders) are not bodies and are passed through.
#pragma once

#include <memory>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/physics/trigger_listener.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "projectiles/ProjectileHitViews.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"

namespace VYR::Controllers::Attack::Projectile {

class VYR_StraightLineProjectile_Controller final
    : public VYR_Abs_Actor_Controller<Actor::Projectile::VYR_StraightLineProjectile_Actor>,
      public platform::ITriggerListener {
  public:
    using HitView = Views::Attack::Projectile::VYR_Abs_ProjectileHit_View;

    // --- authored: the model (SetActor) and the view (unset: the ones on this object)
    void SetParticleHitView(HitView* view) { _particleHitView = view; }
    void SetTargetMap(std::shared_ptr<const Maps::VYR_SO_Targettable_Map> map) {
        _targetmap = std::move(map);
    }

    /// Seconds flown.
    float time = 0.0f;
    bool IsFlying() const { return _handle.IsRunning(); }

    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    platform::Routine _LaunchProjectile();
    void Remove();

    platform::Ref<HitView> _particleHitView;
    std::shared_ptr<const Maps::VYR_SO_Targettable_Map> _targetmap;
    platform::RoutineHandle _handle;
    bool _removed = false;
};

}  // namespace VYR::Controllers::Attack::Projectile
