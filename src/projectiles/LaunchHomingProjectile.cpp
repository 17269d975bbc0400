/*
 * Turns one ranged attack into a projectile in flight, returning any problem as text for the
 * caller to report.
 */
#include "projectiles/LaunchHomingProjectile.h"

#include <glm/gtc/quaternion.hpp>

#include "projectiles/IHomingProjectile.h"

namespace VYR::Controllers::Attack::Projectile {

std::string LaunchHomingProjectile(platform::World& world,
                                   const platform::ObjectTemplate& projectile,
                                   const glm::vec3& origin, Actor::ITargettable& target,
                                   Actor::IFighter& attacker) {
    if (!projectile) return "has no projectile template: it cannot shoot";
    platform::GameObject& shot =
        world.Instantiate(projectile, origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The homing projectile model plugs in here: VYR_Projectile_Actor::Initiate.
    auto* homing = shot.GetComponent<Actor::Projectile::IHomingProjectile>();
    // The object is already in the world at this point, so a failed launch has to destroy it or
    // each attempt would leave a stray projectile behind.
    if (!homing) {
        world.Destroy(shot);
        return "fires \"" + projectile.name + "\", which has no homing projectile model";
    }
    // Comes last because setting the target starts the flight.
    homing->Initiate(&target, &attacker);
    return {};
}

}  // namespace VYR::Controllers::Attack::Projectile
