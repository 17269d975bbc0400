/*
 * Tracks one shield copy in shieldParticle and moves it with the bone from a physics routine. Both
 * the routine's timed end and RunView(false) take the shield away through RemoveShield, which does
 * no harm when there is none. The bone is optional: without it the shield stands at the authored
 * effect's pose.
 */
#include "hud/abilityviews/VYR_Adae_C2_View.h"

#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Views::Abilities {

using Anim = VYR_AnimationsConstants;

// Longer than any stance: the routine removes the shield itself; this only bounds a copy left
// behind when the view's object goes first.
constexpr float kShieldLifetimeBound = 60.0f;

void VYR_Adae_C2_View::RunView(bool isRunning) {
    if (isRunning) {
        _mainRoutine = StartRoutine(platform::Segment::Physics, _StanceCoroutine());
        return;
    }
    // Stopped first, so no later step of the routine touches the shield removed next.
    _mainRoutine.Stop();
    RemoveShield();
    Disengage();
    if (platform::AudioSource* source = _audioSource.Get()) source->Stop();
}

void VYR_Adae_C2_View::RemoveShield() {
    if (platform::GameObject* shield = shieldParticle.Get()) world().Destroy(*shield);
    shieldParticle = nullptr;
}

platform::Routine VYR_Adae_C2_View::_StanceCoroutine() {
    for (auto trigger :
         {Anim::Trigger_Disengage, Anim::Trigger_Ability2_Sub1, Anim::Trigger_Ability2_Sub2})
        ResetTrigger(trigger);
    SetTrigger(Anim::Trigger_Ability2);
    // Drops a shield still tracked before the reference is overwritten below.
    RemoveShield();
    const platform::GameObject* boneObject = _shieldBone.Get();
    const platform::Transform* bone = boneObject ? &boneObject->transform() : nullptr;
    if (const platform::ParticleEmitter* shield = Particle(0)) {
        // The offset is subtracted in world axes, not turned with the bone: a bone at height 1.5
        // with an offset of 0.5 puts the shield at 1.0.
        const glm::vec3 at =
            bone ? bone->Position() - _shieldParticleOffset : shield->transform().Position();
        const glm::quat turn = bone ? bone->Rotation() : shield->transform().Rotation();
        platform::GameObject& copy = InstantiateEffect(*shield, at, turn, kShieldLifetimeBound);
        copy.transform().SetLocalScale(glm::vec3(1.0f));
        if (auto* emitter = copy.GetComponent<platform::ParticleEmitter>()) emitter->Emit(1);
        shieldParticle = platform::Ref<platform::GameObject>(&copy);
    }
    const auto* ability = Ability();
    const float stance = ability ? ability->_stanceDuration : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < stance) {
        // Both references are read again each step because either object may go while the routine
        // is suspended; the move is then skipped and the time still counts.
        platform::GameObject* shield = shieldParticle.Get();
        boneObject = _shieldBone.Get();
        bone = boneObject ? &boneObject->transform() : nullptr;
        if (bone && shield)
            shield->transform().SetPositionAndRotation(bone->Position() - _shieldParticleOffset,
                                                       bone->Rotation());
        co_await platform::NextTick{};
        elapsed += world().Time().DeltaTime();
    }
    RemoveShield();
}

}  // namespace VYR::Views::Abilities
