// Ranged auto-attack: each strike launches a homing projectile from the projectile origin; the
// projectile deals the damage when it hits.
//
// Strike: a dead target is dropped (TargetInRange = none); a target beyond AutoAttackRange is
// skipped; otherwise a projectile is created from `_projectile` at the origin's world position,
// with no rotation, and initialized with (target, attacker).
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "core/rules/TargetGeometry.h"
#include "platform/log/log.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"
#include "projectiles/LaunchHomingProjectile.h"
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
        platform::GameObject* originObject = _projectileOrigin.Get();
        const glm::vec3 origin =
            (originObject ? originObject->transform() : this->transform()).Position();
        if (std::string problem = Projectile::LaunchHomingProjectile(this->world(), _projectile,
                                                                     origin, target, attacker);
            !problem.empty())
            ReportOnce(problem);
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
