/*
 * Aims a projectile once, then moves it along its forward axis until its lifetime runs out.
 */
#include "projectiles/VYR_TowerProjectile_Controller.h"

#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

void VYR_TowerProjectile_Controller::Awake() {
    VYR_Abs_HomingProjectile_Controller::Awake();
    _createdAt = world().Time().time;
}

platform::Routine VYR_TowerProjectile_Controller::_Flight() {
    bool first = true;
    for (;;) {
        if (!IsMoving) co_return;
        // Age counts from Awake, not from the first step, and is tested before moving.
        if (world().Time().time - _createdAt >= kLifetime) {
            Remove();
            co_return;
        }
        auto* actor = Actor();
        Actor::ITargettable* target = actor ? actor->Target() : nullptr;
        // Without a target at the first step no aim is ever taken, since first is cleared either
        // way; it keeps its current heading.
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
    // Not clamped to the target's distance: speed 20 over 0.05 s moves 1 unit, even past the
    // centre.
    self.SetPosition(self.Position() + self.Forward() * (actor->Speed() * dt));
}

}  // namespace VYR::Controllers::Attack::Projectile
