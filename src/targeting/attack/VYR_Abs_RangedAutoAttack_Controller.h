// Ranged auto-attack: each strike launches a homing projectile from the projectile origin; the
// projectile deals the damage when it hits.
//
// Strike: a dead target is dropped (TargetInRange = none); a target beyond AutoAttackRange is
// skipped; otherwise a projectile is created from `_projectile` at the origin's world position,
// with no rotation, and initialized with (target, attacker).
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "actors/projectiles/IHomingProjectile.h"
#include "core/rules/TargetGeometry.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"
#include "targeting/attack/VYR_Abs_BaseAutoAttack_Controller.h"

namespace VYR::Controllers::Attack {

template <class T>
class VYR_Abs_RangedAutoAttack_Controller : public VYR_Abs_BaseAutoAttack_Controller<T> {
  public:
    // --- authored
    /// The projectile's object template; it must carry a VYR_Projectile_Actor.
    const platform::ObjectTemplate& Projectile() const { return _projectile; }
    void SetProjectile(platform::ObjectTemplate projectile) { _projectile = std::move(projectile); }
    /// The object whose position projectiles start from (a tower's tip). Unset or destroyed:
    /// the attacker's own object.
    void SetProjectileOrigin(platform::GameObject* origin) { _projectileOrigin = origin; }

    void Attack(Actor::ITargettable* target) override {
        T* attacker = this->Actor();
        if (!attacker || !target) return;
        if (!target->IsAlive()) {
            attacker->SetTargetInRange(nullptr);
            return;
        }
        if (Actor::DistanceFromTarget(attacker->Transform(), target) > attacker->AutoAttackRange())
            return;
        LaunchProjectile(*attacker, *target);
    }

  protected:
    /// Creates and initializes one projectile; a missing template or one without a homing
    /// projectile model is reported once and launches nothing.
    void LaunchProjectile(T& attacker, Actor::ITargettable& target) {
        if (!_projectile) {
            ReportOnce("has no projectile template: it cannot shoot");
            return;
        }
        platform::GameObject* originObject = _projectileOrigin.Get();
        const glm::vec3 origin =
            (originObject ? originObject->transform() : this->transform()).Position();
        platform::World& world = this->world();
        platform::GameObject& shot =
            world.Instantiate(_projectile, origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The homing projectile model plugs in here: VYR_Projectile_Actor::Initiate.
        auto* projectile = shot.GetComponent<Actor::Projectile::IHomingProjectile>();
        if (!projectile) {
            ReportOnce("fires \"" + _projectile.name + "\", which has no homing projectile model");
            world.Destroy(shot);
            return;
        }
        projectile->Initiate(&target, &attacker);
    }

    platform::ObjectTemplate _projectile;
    platform::Ref<platform::GameObject> _projectileOrigin;

  private:
    void ReportOnce(const std::string& problem) {
        if (_reported) return;
        _reported = true;
        platform::Log::Error("ranged auto-attack on \"" + this->gameObject().Name() + "\" " +
                             problem);
    }
    bool _reported = false;
};

}  // namespace VYR::Controllers::Attack
