/*
 * Plays the dash in two halves of one physics routine, split by a wait of DashDuration.
 * RunView(false) leaves that routine going, so the arrival can still play after the ability has
 * stopped. Without an ability the wait is zero and the second half follows at once.
 */
#include "hud/abilityviews/VYR_Adae_C1_View.h"

#include <glm/gtc/quaternion.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/game_object.h"

namespace VYR::Views::Abilities {

void VYR_Adae_C1_View::Initialize() {
    if (platform::AudioSource* source = _audioSource.Get(); source && Clip(1))
        source->SetClip(*Clip(1));
}

void VYR_Adae_C1_View::RunView(bool isRunning) {
    if (isRunning) {
        _mainRoutine = StartRoutine(platform::Segment::Physics, _DashCoroutine());
        return;
    }
    Disengage();
    if (platform::AudioSource* source = _audioSource.Get()) source->Stop();
}

platform::Routine VYR_Adae_C1_View::_DashCoroutine() {
    Engage(VYR_AnimationsConstants::Trigger_Ability1);
    PlayClip(OwnAudioSource(), 0);
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (const platform::ParticleEmitter* dust = Particle(0); dust && hero) {
        platform::GameObject& copy = InstantiateEffect(*dust, hero->Transform().Position(),
                                                       hero->Transform().Rotation(), 1.0f);
        if (auto* emitter = copy.GetComponent<platform::ParticleEmitter>()) emitter->Emit(1);
    }
    const auto* ability = Ability();
    co_await WaitElapsed(ability ? ability->DashDuration() : 0.0f);
    // Fetched again because the hero may have gone during the wait; the pointer from before it
    // must not be reused.
    if (!(hero = Hero())) co_return;
    if (platform::ParticleEmitter* dust = Particle(0)) {
        // Parented before being placed, so the world position set next holds whatever the
        // parenting did to it; the rotation is local and so turns with her.
        dust->transform().SetParent(&hero->Transform());
        dust->transform().SetPosition(hero->Transform().Position());
        dust->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90.0f, 0.0f, 0.0f))));
    }
    if (platform::ParticleEmitter* arrival = Particle(1)) {
        arrival->Play(true);
        if (auto* sound = arrival->GetComponent<platform::AudioSource>()) sound->Play();
    }
}

}  // namespace VYR::Views::Abilities
