/*
 * Spawns the impact effect at the projectile model's position, or at this object's own when the
 * model reference is empty; without a template nothing appears.
 */
#include "projectiles/ProjectileHitViews.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/world.h"

namespace VYR::Views::Attack::Projectile {

void VYR_Abs_ProjectileHit_View::MakeParticleHitEffect() {
    if (!_hitEffect) return;
    Actor::Projectile::IProjectile* projectile = _projectile.Get();
    const glm::vec3 at = (projectile ? projectile->Transform() : transform()).Position();
    world().Instantiate(_hitEffect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace VYR::Views::Attack::Projectile
