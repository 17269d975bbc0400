#include "projectiles/VYR_Projectile_Controller.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace VYR::Controllers::Attack::Projectile {

void VYR_Projectile_Controller::Move(Actor::ITargettable& target, float dt) {
    auto* actor = Actor();
    if (!actor) return;
    platform::Transform& self = transform();
    const glm::vec3 centre = AimPoint(target);
    Face(self, centre);
    // Never step past the centre: a fast shot would otherwise turn round every frame there.
    const float step = glm::min(actor->Speed() * dt, glm::distance(self.Position(), centre));
    self.SetPosition(self.Position() + self.Forward() * step);
}

}  // namespace VYR::Controllers::Attack::Projectile
