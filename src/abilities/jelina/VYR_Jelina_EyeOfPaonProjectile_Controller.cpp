/*
 * Carries the eye through rest, flight and stay. OnEnable attaches it to its origin and listens
 * for the model's signal, StartFlight detaches it and runs _Flight, and _Flight hands over to
 * _Stay, which deactivates the object. The next activation goes through OnEnable again and puts
 * the eye back on its origin.
 */
#include "abilities/jelina/VYR_Jelina_EyeOfPaonProjectile_Controller.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Attack::Projectile {

void VYR_Jelina_EyeOfPaonProjectile_Controller::ApplyDefaultRotation() {
    // glm builds the quaternion from Euler angles in radians, so an authored 90 becomes about
    // 1.571.
    transform().SetRotation(glm::quat(glm::radians(_defaultRotation)));
}

void VYR_Jelina_EyeOfPaonProjectile_Controller::OnEnable() {
    ApplyDefaultRotation();
    if (auto* actor = Actor()) Listen(actor->OnInitialize(), [this] { StartFlight(); });
    if (platform::GameObject* origin = _origin.Get()) {
        transform().SetPosition(origin->transform().Position());
        transform().SetParent(&origin->transform());
    }
}

// Clears the effect and the ready flag, so the next activation starts with neither left over.
void VYR_Jelina_EyeOfPaonProjectile_Controller::OnDisable() {
    if (platform::GameObject* effect = _SubEmiter.Get()) effect->SetActive(false);
    if (auto* actor = Actor()) actor->SetIsReady(false);
}

void VYR_Jelina_EyeOfPaonProjectile_Controller::StartFlight() {
    // The resting rotation is dropped, so a flight without a usable direction follows the
    // unrotated forward.
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (platform::GameObject* origin = _origin.Get())
        transform().SetPosition(origin->transform().Position());
    // Once detached, the eye is no longer carried along by its origin.
    transform().SetParent(nullptr);
    _handle.Stop();
    _handle = StartRoutine(platform::Segment::Physics, _Flight());
}

platform::Routine VYR_Jelina_EyeOfPaonProjectile_Controller::_Flight() {
    auto* actor = Actor();
    if (!actor) co_return;
    glm::vec3 direction = actor->Direction();
    // The squared length is compared, so 1e-12 means a length of 1e-6; a zero vector gives no
    // forward.
    if (glm::dot(direction, direction) > 1e-12f) transform().SetForward(direction);
    time = 0.0f;
    while ((actor = Actor()) && time < actor->Duration()) {
        const float dt = world().Time().DeltaTime();
        time += dt;
        // At speed 10 and a step of 0.02 s the eye moves 0.2 units.
        transform().SetPosition(transform().Position() +
                                transform().Forward() * (actor->Speed() * dt));
        co_await platform::NextTick{};
    }
    if (actor) actor->SetHasReachedDestination(true);
    _stayHandle = StartRoutine(platform::Segment::Physics, _Stay());
}

platform::Routine VYR_Jelina_EyeOfPaonProjectile_Controller::_Stay() {
    ApplyDefaultRotation();
    if (platform::GameObject* effect = _SubEmiter.Get()) effect->SetActive(true);
    auto* actor = Actor();
    if (!actor) co_return;
    co_await platform::WaitSeconds{actor->LifeTime()};
    // Hiding the effect is left to OnDisable.
    gameObject().SetActive(false);
}

}  // namespace VYR::Controllers::Attack::Projectile
