// Shared pieces of the projectile tests: fighters with a body collider in a registry, fixed
// damage formulas, and projectile templates built the way the game builds them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "combat/damage/VYR_SOAbs_DamageDealer_Controller.h"
#include "combat/damage/VYR_SO_FlatTrueDamageDealer_Controller.h"
#include "content/projectiles/projectile_templates.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/physics/sphere_collider.h"
#include "projectiles/IHomingProjectile.h"
#include "targeting/TargetingTestSupport.h"

namespace vyr_test {

/// An auto-attack formula that always deals `damage`.
class FixedDealer final
    : public VYR::Controllers::Attack::Implementation::VYR_SOAbs_DamageDealer_Controller {
  public:
    explicit FixedDealer(std::int32_t damage)
        : VYR_SOAbs_DamageDealer_Controller(EDamageType::TRUE), _damage(damage) {}
    std::int32_t CalculateDamage(const IAttacker&, ITargettable&) const override { return _damage; }

  private:
    std::int32_t _damage;
};

class ProjectileTest : public TargetingWorldTest {
  protected:
    /// A fighter with a solid body sphere (radius 0.5, centred 1 above its feet), registered.
    TestFighter& MakeBody(const std::string& name, Team team, glm::vec3 position,
                          std::int32_t hitPoints = 100) {
        TestFighter& unit =
            MakeUnit(name, team, position, VYR_ETargetDescription::Minion, hitPoints);
        AddBody(unit, {0, 1, 0});
        targetMap->AddTarget(unit.gameObject(), &unit);
        return unit;
    }
    static void AddBody(TestFighter& unit, glm::vec3 centre) {
        auto& body = unit.gameObject().AddComponent<platform::SphereCollider>();
        body.SetRadius(0.5f);
        body.SetCenter(centre);
    }

    platform::ObjectTemplate Template(VYR::Content::ProjectileController kind, float speed,
                                      bool destroyOnHit = false) {
        VYR::Content::ProjectileSettings s;
        s.name = "Shot";
        s.controller = kind;
        s.speed = speed;
        s.colliderRadius = 0.2f;
        s.destroyOnHit = destroyOnHit;
        return VYR::Content::ProjectileTemplate(s, {dealer, targetMap});
    }

    /// Creates a homing projectile at `at` and launches it at `target` from `shooter`.
    platform::GameObject& Fire(VYR::Content::ProjectileController kind, float speed, glm::vec3 at,
                               TestFighter& shooter, TestFighter& target) {
        platform::GameObject& shot = world.Instantiate(Template(kind, speed), at);
        shot.GetComponent<VYR::Actor::Projectile::IHomingProjectile>()->Initiate(&target, &shooter);
        return shot;
    }

    std::shared_ptr<FixedDealer> dealer = std::make_shared<FixedDealer>(10);
    std::shared_ptr<VYR::Maps::VYR_SO_Targettable_Map> targetMap =
        std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
};

}  // namespace vyr_test
