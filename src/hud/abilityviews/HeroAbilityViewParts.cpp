/*
 * Gives hero ability views null-tolerant access to the hero, its animator, effects and sounds,
 * plus effect copies and timed waits. The hero is looked up afresh through AbilityModel() on each
 * call, so no pointer is cached and the animator helpers do nothing once the model is gone.
 * Particles and clips are picked by index and checked against their vectors. The routines build on
 * WaitElapsed, which counts time in whichever segment runs them.
 */
#include "hud/abilityviews/HeroAbilityViewParts.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Views::Abilities {

namespace {

using Anim = VYR_AnimationsConstants;

// Recreates the emitter tree by recursion: a child gets an object even when it has no emitter, so
// deeper emitters keep their place in the hierarchy. Names, local positions, local rotations and
// emitter settings carry over from the children; scale and other components do not.
void CopyEmitters(const platform::GameObject& from, platform::GameObject& to) {
    if (const auto* emitter = from.GetComponent<platform::ParticleEmitter>())
        to.AddComponent<platform::ParticleEmitter>(emitter->settings);
    for (const platform::Transform* child : from.transform().Children()) {
        platform::GameObject& copy =
            to.world().CreateObject(child->gameObject().Name(), &to.transform());
        copy.transform().SetLocalPosition(child->LocalPosition());
        copy.transform().SetLocalRotation(child->LocalRotation());
        CopyEmitters(child->gameObject(), copy);
    }
}

}  // namespace

Actor::Hero::VYR_Hero_Actor* HeroAbilityViewParts::Hero() const {
    const auto* model = AbilityModel();
    return model ? model->HeroActor() : nullptr;
}

platform::Animator* HeroAbilityViewParts::HeroAnimator() const {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    return hero ? Actor::Hero::MappedOrOwn(hero->ComponentsMap().HeroAnimator, *hero) : nullptr;
}

platform::AudioSource* HeroAbilityViewParts::HeroAudioSource() const {
    Actor::Hero::VYR_Hero_Actor* hero = Hero();
    return hero ? hero->GetComponent<platform::AudioSource>() : nullptr;
}

void HeroAbilityViewParts::SetTrigger(std::string_view name) const {
    if (platform::Animator* animator = HeroAnimator()) animator->SetTrigger(name);
}

void HeroAbilityViewParts::ResetTrigger(std::string_view name) const {
    if (platform::Animator* animator = HeroAnimator()) animator->ResetTrigger(name);
}

void HeroAbilityViewParts::Engage(std::string_view trigger) const {
    // Cleared first, since a leftover disengage could otherwise take effect right after the new
    // trigger.
    ResetTrigger(Anim::Trigger_Disengage);
    SetTrigger(trigger);
}

void HeroAbilityViewParts::Disengage() const {
    SetTrigger(Anim::Trigger_Disengage);
}

platform::ParticleEmitter* HeroAbilityViewParts::Particle(std::size_t index) const {
    return index < _particles.size() ? _particles[index].Get() : nullptr;
}

void HeroAbilityViewParts::PlayParticle(std::size_t index) const {
    if (platform::ParticleEmitter* effect = Particle(index)) effect->Play(true);
}

void HeroAbilityViewParts::StopParticle(std::size_t index, bool clear) const {
    if (platform::ParticleEmitter* effect = Particle(index)) effect->Stop(true, clear);
}

const platform::AudioClip* HeroAbilityViewParts::Clip(std::size_t index) const {
    return index < _audioClips.size() ? &_audioClips[index] : nullptr;
}

void HeroAbilityViewParts::PlayClip(platform::AudioSource* source, std::size_t index) const {
    const platform::AudioClip* clip = Clip(index);
    if (!source || !clip) return;
    source->SetClip(*clip);
    source->Play();
}

platform::GameObject& HeroAbilityViewParts::InstantiateEffect(
    const platform::ParticleEmitter& effect, const glm::vec3& position, const glm::quat& rotation,
    float lifetime, platform::Transform* parent) const {
    platform::GameObject& copy =
        world().CreateObject(effect.gameObject().Name() + "(Clone)", parent);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    CopyEmitters(effect.gameObject(), copy);
    // Scheduled here, so the returned reference is good only until `lifetime` runs out; a caller
    // that keeps the object should hold it in a Ref.
    world().Destroy(copy, lifetime);
    return copy;
}

platform::Routine HeroAbilityViewParts::WaitElapsed(float seconds) {
    float elapsed = 0.0f;
    // Time is added after each tick, so the wait ends on the first tick that reaches the total:
    // 0.05 s with 0.02 s steps gives 0.02, 0.04, 0.06 and ends on the third. Zero or a negative
    // value finishes without waiting a tick.
    while (elapsed < seconds) {
        co_await platform::NextTick{};
        elapsed += world().Time().DeltaTime();
    }
}

platform::Routine HeroAbilityViewParts::TimedCast(std::string_view trigger, float seconds) {
    SetTrigger(trigger);
    co_await WaitElapsed(seconds);
    Disengage();
}

}  // namespace VYR::Views::Abilities
