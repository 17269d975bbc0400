// The slam as seen and heard: on a Fist Crush request, unless its own sequence is playing or the
// ability is cooling down, the "ABILITY_1" trigger and a growl at once (unless the voice is
// playing), the impact sound ImpactAudioDelay seconds later (unless one is playing) and the
// burst ParticleSpawnDelay seconds later. It checks only IsOnCooldown, so a request dropped
// because a slam is still under way is still shown.
#pragma once

#include <vector>

#include "actors/monster/VYR_Congo_FistCrush_Actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Views::abilities {

class VYR_Congo_FistCrush_View : public platform::Component {
  public:
    /// The ability shown; the sibling one when unset.
    platform::Ref<Actors::Abilities::VYR_Congo_FistCrush_Actor> AbilityActor;
    /// [0] plays, with its children, when the fist lands.
    std::vector<platform::Ref<platform::ParticleEmitter>> Particles;
    platform::Ref<platform::Animator> RenderAnimator;
    /// [0] the growl, [1] the impact.
    std::vector<platform::AudioClip> SoundEffects;
    platform::Ref<platform::AudioSource> UserAudioSource;
    platform::Ref<platform::AudioSource> SpellAudioSource;
    float ParticleSpawnDelay = 1.2f;
    float ImpactAudioDelay = 1.0f;

    bool IsPlaying() const { return _handle.IsRunning(); }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Show();
    platform::Routine _ShowCoroutine();
    platform::Routine _ImpactSoundCoroutine();
    platform::Routine _ParticlesCoroutine();

    platform::RoutineHandle _handle;
};

}  // namespace VYR::Views::abilities
