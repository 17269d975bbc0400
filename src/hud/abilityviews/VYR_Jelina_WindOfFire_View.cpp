/*
 * Spawns a burn effect on the target that the ability reports. The event handler stores the target
 * in currentTarget and RunView reads it back from there, so the field must be set before the call.
 * A null target, a missing emitter or a stop spawns nothing.
 */
#include "hud/abilityviews/VYR_Jelina_WindOfFire_View.h"

#include "core/interfaces/ITargettable.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Abilities {

void VYR_Jelina_WindOfFire_View::OnViewEnabled(
    Actors::Abilities::VYR_Jelina_WindOfFire_Actor& ability) {
    Listen(ability.OnBurnTarget(), [this](Actor::ITargettable* target) {
        currentTarget = platform::Ref<platform::GameObject>(
            target ? &target->Transform().gameObject() : nullptr);
        if (currentTarget) RunView(true);
    });
}

void VYR_Jelina_WindOfFire_View::RunView(bool isRunning) {
    if (!isRunning) return;
    platform::GameObject* targetObject = currentTarget.Get();
    platform::Transform* target = targetObject ? &targetObject->transform() : nullptr;
    const platform::ParticleEmitter* burn = Particle(0);
    if (!target || !burn) return;
    const auto* ability = Ability();
    // The particle lifetime is added so that the last particles can finish: an ExplosionDuration
    // of 3 and a lifetime of 0.5 keep the copy for 3.5 s.
    const float burning =
        (ability ? static_cast<float>(ability->ExplosionDuration) : 1.0f) + burn->settings.lifetime;
    platform::GameObject& copy =
        InstantiateEffect(*burn, target->Position(), target->Rotation(), burning, target);
    copy.transform().SetLocalPosition(glm::vec3(0.0f));
    if (auto* emitter = copy.GetComponent<platform::ParticleEmitter>()) emitter->Play(true);
}

}  // namespace VYR::Views::Abilities
