// Hit views of the projectiles: each holds its projectile model and an impact effect template,
// and MakeParticleHitEffect() creates the effect where the projectile is now, with no rotation.
// The effect object removes itself (its template decides when).
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/object_template.h"
#include "projectiles/IProjectile.h"

namespace VYR::Views::Attack::Projectile {

class VYR_Abs_ProjectileHit_View : public platform::Component {
  public:
    /// The projectile shown; when left unset, the IProjectile on this object.
    void SetProjectile(Actor::Projectile::IProjectile* projectile) { _projectile = projectile; }
    /// The impact effect's object template; none: hits show nothing.
    void SetHitEffect(platform::ObjectTemplate effect) { _hitEffect = std::move(effect); }
    const platform::ObjectTemplate& HitEffect() const { return _hitEffect; }

    void MakeParticleHitEffect();

  protected:
    void Awake() override {
        if (!_projectile) _projectile = GetComponent<Actor::Projectile::IProjectile>();
    }

  private:
    platform::Ref<Actor::Projectile::IProjectile> _projectile;
    platform::ObjectTemplate _hitEffect;
};

class VYR_HeroProjectileHit_View final : public VYR_Abs_ProjectileHit_View {};
class VYR_MinionProjectileHit_View final : public VYR_Abs_ProjectileHit_View {};
class VYR_TowerProjectileHit_View final : public VYR_Abs_ProjectileHit_View {};
class VYR_HeroStraightLineProjectileHit_View final : public VYR_Abs_ProjectileHit_View {};

}  // namespace VYR::Views::Attack::Projectile
