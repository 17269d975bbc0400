#include "projectiles/VYR_MinionProjectile_Controller.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace VYR::Controllers::Attack::Projectile {

void VYR_MinionProjectile_Controller::Move(Actor::ITargettable& target, float dt) {
    auto* actor = Actor();
    if (!actor) return;
    platform::Transform& self = transform();
    const glm::vec3 centre = AimPoint(target);
    Face(self, centre);
    const glm::vec3 position = self.Position();
    // A rate above one per step would fly past the centre: land on it instead.
    self.SetPosition(position + (centre - position) * glm::min(actor->Speed() * dt, 1.0f));
}

}  // namespace VYR::Controllers::Attack::Projectile
