// What the three controllers of the homing projectile share: the model and hit view they drive,
// the flight routine started by the model's target change, the hit on touching the target and
// the removal.
//
// The three ways a homing projectile flies:
//
//                 segment     lifetime   steering
//   hero          per frame   none       face the target's body centre, advance Speed x dt
//   minion        per frame   none       face it, close Speed x dt of the remaining distance
//   tower         late frame  3 s        face it once at the first step, then fly straight
//
// (VYR_Projectile_Controller, VYR_MinionProjectile_Controller, VYR_TowerProjectile_Controller.)
// Hero and minion projectiles are removed at their next step once the target is no longer
// alive; a tower projectile flies on and expires.
//
// Hit, when the projectile's trigger touches a collider:
//   1. only a solid collider on the target's own object counts; anything else it passes through
//   2. a living target takes one hit of the damage formula and the hit view plays
//   3. (hero kind) HasHit turns true, raising OnHitTarget(Target)
//   4. the projectile is removed: IsMoving false, the flight stopped, the object destroyed
// Sensing volumes (trigger colliders) are not bodies, so they never count as a touch.
#pragma once

#include <memory>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "platform/physics/trigger_listener.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "projectiles/ProjectileHitViews.h"
#include "projectiles/VYR_Projectile_Actor.h"

namespace VYR::Controllers::Attack::Projectile {

class VYR_Abs_HomingProjectile_Controller
    : public VYR_Abs_Actor_Controller<Actor::Projectile::VYR_Projectile_Actor>,
      public platform::ITriggerListener {
  public:
    using DamageDealer = Implementation::VYR_SOAbs_DamageDealer_Controller;
    using HitView = Views::Attack::Projectile::VYR_Abs_ProjectileHit_View;

    // --- authored: the model (SetActor) and the view (unset: the ones on this object)
    void SetParticleHitView(HitView* view) { _particleHitView = view; }
    void SetDamageDealerController(std::shared_ptr<const DamageDealer> dealer) {
        _damageDealerController = std::move(dealer);
    }
    const std::shared_ptr<const DamageDealer>& DamageDealerController() const {
        return _damageDealerController;
    }

    /// Set when the flight starts, cleared when the projectile is removed; a flight step does
    /// nothing once it is false.
    bool IsMoving = false;
    /// Whether the flight routine runs.
    bool IsFlying() const { return _handle.IsRunning(); }

    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void Awake() override;
    void OnEnable() override;

    /// The segment the flight routine runs in.
    virtual platform::Segment FlightSegment() const { return platform::Segment::Frame; }
    /// The flight; by default (hero and minion kinds) Move at once, then every frame, removing
    /// the projectile first if its target is no longer alive.
    virtual platform::Routine _Flight();
    /// One step of movement towards `target`, over `dt` seconds.
    virtual void Move(Actor::ITargettable& target, float dt) = 0;
    /// Whether a hit raises HasHit (only the hero kind: a passive counts its hits).
    virtual bool RaisesHitEvent() const { return false; }

    /// Removes the projectile: clears IsMoving, stops the flight, destroys the object.
    void Remove();
    /// The centre of the target's body collider bounds (its position without a collider).
    static glm::vec3 AimPoint(const Actor::ITargettable& target);
    /// Turns `transform` to face `point`; a point at its own position leaves the facing as it is.
    static void Face(platform::Transform& transform, const glm::vec3& point);
    float FrameTime() const;

    platform::Ref<HitView> _particleHitView;
    std::shared_ptr<const DamageDealer> _damageDealerController;
    platform::RoutineHandle _handle;

  private:
    void StartFlight();
    bool _removed = false;
};

}  // namespace VYR::Controllers::Attack::Projectile
