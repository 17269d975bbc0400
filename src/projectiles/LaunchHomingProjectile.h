// Fires one homing projectile: shared by every ranged attack (towers, minions).
#pragma once

#include <string>

#include "core/interfaces/IFighter.h"
#include "platform/scene/object_template.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

/// Creates `projectile` at `origin` with no rotation and initializes it with (target, attacker);
/// the projectile deals the damage when it hits. Returns "" on success, otherwise what is wrong
/// (no template, or a template without a homing projectile model, which is then destroyed).
std::string LaunchHomingProjectile(platform::World& world,
                                   const platform::ObjectTemplate& projectile,
                                   const glm::vec3& origin, Actor::ITargettable& target,
                                   Actor::IFighter& attacker);

}  // namespace VYR::Controllers::Attack::Projectile
