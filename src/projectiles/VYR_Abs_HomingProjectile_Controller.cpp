/*
 * Carries a homing projectile from its target being set to its removal. A target change on the
 * model starts the flight routine, which by default calls the subclass's Move each frame, while a
 * trigger touch on the target deals the damage. Both paths end in Remove, and its _removed flag
 * keeps a projectile from hitting or flying again.
 */
#include "projectiles/VYR_Abs_HomingProjectile_Controller.h"

#include <glm/geometric.hpp>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

void VYR_Abs_HomingProjectile_Controller::Awake() {
    VYR_Abs_Actor_Controller::Awake();
    VYR_ASSERT(Actor(), "a homing projectile controller needs a VYR_Projectile_Actor on \"" +
                            gameObject().Name() + "\"");
    if (!_particleHitView) _particleHitView = GetComponent<HitView>();
}

void VYR_Abs_HomingProjectile_Controller::OnEnable() {
    if (auto* actor = Actor())
        Listen(actor->OnTargetChange(), [this](Actor::ITargettable*) { StartFlight(); });
}

void VYR_Abs_HomingProjectile_Controller::StartFlight() {
    if (_removed) return;
    IsMoving = true;
    // A target change in mid-flight restarts the routine, so the old one is stopped first and two
    // never move the projectile in the same frame.
    _handle.Stop();
    _handle = StartRoutine(FlightSegment(), _Flight());
}

float VYR_Abs_HomingProjectile_Controller::FrameTime() const {
    return world().Time().DeltaTime();
}

platform::Routine VYR_Abs_HomingProjectile_Controller::_Flight() {
    bool first = true;
    for (;;) {
        if (!IsMoving) co_return;
        auto* actor = Actor();
        Actor::ITargettable* target = actor ? actor->Target() : nullptr;
        // The first step skips this check: a shot at an already dead target still moves once and
        // goes on the next step, as does one whose target is null, without moving.
        if (!first && (!target || !target->IsAlive())) {
            Remove();
            co_return;
        }
        if (target) Move(*target, FrameTime());
        first = false;
        co_await platform::NextTick{};
    }
}

void VYR_Abs_HomingProjectile_Controller::OnTriggerEnter(platform::Collider& other) {
    if (_removed || other.IsTrigger()) return;
    auto* actor = Actor();
    Actor::ITargettable* target = actor ? actor->Target() : nullptr;
    // Compares transforms by address, so a collider on a child object of the target does not
    // count.
    if (!target || &other.transform() != &target->Transform()) return;
    // A target that died before the touch takes no damage and shows no effect, but the projectile
    // is still removed.
    if (target->IsAlive()) {
        if (_damageDealerController)
            _damageDealerController->ApplyDamage(actor->Attacker(), target);
        else
            platform::Log::Error("projectile \"" + gameObject().Name() +
                                 "\" has no damage formula asset: its hit deals nothing");
        if (HitView* view = _particleHitView.Get()) view->MakeParticleHitEffect();
    }
    // The hit may have destroyed anything; read the model again.
    if (RaisesHitEvent())
        if (auto* model = Actor()) model->SetHasHit(true);
    Remove();
}

void VYR_Abs_HomingProjectile_Controller::Remove() {
    if (_removed) return;
    // Set before the object is destroyed, so a further touch or target change does nothing.
    _removed = true;
    IsMoving = false;
    _handle.Stop();
    world().Destroy(gameObject());
}

glm::vec3 VYR_Abs_HomingProjectile_Controller::AimPoint(const Actor::ITargettable& target) {
    platform::GameObject& object = target.Transform().gameObject();
    for (const auto& component : object.Components())
        // Scans every component of the target for its first solid collider, whatever its shape.
        if (auto* c = dynamic_cast<platform::Collider*>(component.get()); c && !c->IsTrigger())
            return c->Bounds().center;
    return target.Transform().Position();
}

void VYR_Abs_HomingProjectile_Controller::Face(platform::Transform& transform,
                                               const glm::vec3& point) {
    const glm::vec3 to = point - transform.Position();
    // The length is squared: 1e-12 stands for a distance of 1e-6 units, below which there is no
    // usable direction.
    if (glm::dot(to, to) > 1e-12f) transform.SetForward(to);
}

}  // namespace VYR::Controllers::Attack::Projectile
