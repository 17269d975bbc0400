// What every hero ability view reaches besides its model, written once: the hero's animator and
// transform, its effects and sounds, and the elapsed-time waits of its routines. The template
// base (VYR_Abs_HeroAbility_View<T>) adds the typed model and its events on top.
//
// Views only present: they read the model and the hero, and write animators, particle emitters,
// sound sources and their own effect objects, never game state.
#pragma once

#include <string_view>
#include <vector>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/refs/ref.h"
#include "platform/render/particle_emitter.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Views::Abilities {

class HeroAbilityViewParts : public platform::Component {
  public:
    /// The view's sounds, by index as each view's table names them.
    std::vector<platform::AudioClip> _audioClips;
    /// The view's particle effects (each played with its children).
    std::vector<platform::Ref<platform::ParticleEmitter>> _particles;

    const std::vector<platform::AudioClip>& AudioClips() const { return _audioClips; }
    const std::vector<platform::Ref<platform::ParticleEmitter>>& Particles() const {
        return _particles;
    }

  protected:
    /// The ability model shown (null once it is gone).
    virtual Actors::Abilities::VYR_Abs_HeroAbility_Actor* AbilityModel() const = 0;

    Actor::Hero::VYR_Hero_Actor* Hero() const;
    /// The hero's animator (its components map's, else one on the hero's object); null headless.
    platform::Animator* HeroAnimator() const;
    /// The sound source on the hero's object (its voice).
    platform::AudioSource* HeroAudioSource() const;
    /// The sound source on the view's own object.
    platform::AudioSource* OwnAudioSource() const { return GetComponent<platform::AudioSource>(); }

    // --- the animator
    void SetTrigger(std::string_view name) const;
    void ResetTrigger(std::string_view name) const;
    /// The common start: a pending "DISENGAGE" cleared, then `trigger` set.
    void Engage(std::string_view trigger) const;
    /// The common end: "DISENGAGE", back to movement.
    void Disengage() const;

    // --- effects and sounds (an index out of range or an effect gone does nothing)
    platform::ParticleEmitter* Particle(std::size_t index) const;
    void PlayParticle(std::size_t index) const;
    void StopParticle(std::size_t index, bool clear = false) const;
    const platform::AudioClip* Clip(std::size_t index) const;
    /// Gives `source` clip `index` and plays it.
    void PlayClip(platform::AudioSource* source, std::size_t index) const;

    /// A copy of `effect` (its emitters and those of its children) as a new object at `position`
    /// turned by `rotation`, under `parent` when given; destroyed after `lifetime` seconds.
    platform::GameObject& InstantiateEffect(const platform::ParticleEmitter& effect,
                                            const glm::vec3& position, const glm::quat& rotation,
                                            float lifetime,
                                            platform::Transform* parent = nullptr) const;

    /// Waits until the sum of the segment's frame or step times since the wait began reaches
    /// `seconds` (co_await it from a routine).
    platform::Routine WaitElapsed(float seconds);
    /// The timed cast of several views: `trigger` set at once, "DISENGAGE" once `seconds` have
    /// elapsed.
    platform::Routine TimedCast(std::string_view trigger, float seconds);
};

}  // namespace VYR::Views::Abilities
