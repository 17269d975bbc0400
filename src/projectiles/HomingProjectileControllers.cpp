#include "projectiles/HomingProjectileControllers.h"

#include <glm/geometric.hpp>

#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

namespace {

/// Turns `transform` to face `point`; a point at its own position leaves the facing as it is.
void Face(platform::Transform& transform, const glm::vec3& point) {
    const glm::vec3 to = point - transform.Position();
    if (glm::dot(to, to) > 1e-12f) transform.SetForward(to);
}

}  // namespace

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

void VYR_TowerProjectile_Controller::Awake() {
    VYR_Abs_HomingProjectile_Controller::Awake();
    _createdAt = world().Time().time;
}

platform::Routine VYR_TowerProjectile_Controller::_Flight() {
    bool first = true;
    for (;;) {
        if (!IsMoving) co_return;
        if (world().Time().time - _createdAt >= kLifetime) {
            Remove();
            co_return;
        }
        auto* actor = Actor();
        Actor::ITargettable* target = actor ? actor->Target() : nullptr;
        if (first && target)
            Move(*target, FrameTime());
        else
            Advance(FrameTime());
        first = false;
        co_await platform::NextTick{};
    }
}

void VYR_TowerProjectile_Controller::Move(Actor::ITargettable& target, float dt) {
    Face(transform(), AimPoint(target));
    Advance(dt);
}

void VYR_TowerProjectile_Controller::Advance(float dt) {
    auto* actor = Actor();
    if (!actor) return;
    platform::Transform& self = transform();
    self.SetPosition(self.Position() + self.Forward() * (actor->Speed() * dt));
}

}  // namespace VYR::Controllers::Attack::Projectile
