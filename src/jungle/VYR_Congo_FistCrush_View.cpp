/*
 * Presents a slam request as animation, sound and particles, without changing the ability. Show
 * filters the requests, and _ShowCoroutine fires the immediate cues and starts two separate
 * routines for the delayed ones.
 */
#include "jungle/VYR_Congo_FistCrush_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::abilities {

void VYR_Congo_FistCrush_View::Awake() {
    if (!AbilityActor) AbilityActor = GetComponent<Actors::Abilities::VYR_Congo_FistCrush_Actor>();
}

void VYR_Congo_FistCrush_View::OnEnable() {
    if (auto* ability = AbilityActor.Get())
        Listen(ability->OnAbilityLaunched(), [this] { Show(); });
}

void VYR_Congo_FistCrush_View::Show() {
    const auto* ability = AbilityActor.Get();
    if (_handle.IsRunning() || !ability || ability->IsOnCooldown()) return;
    _handle = StartRoutine(platform::Segment::Frame, _ShowCoroutine());
}

platform::Routine VYR_Congo_FistCrush_View::_ShowCoroutine() {
    if (auto* animator = RenderAnimator.Get())
        animator->SetTrigger(VYR_AnimationsConstants::Trigger_Ability1);
    if (auto* voice = UserAudioSource.Get(); voice && !SoundEffects.empty())
        voice->PlayIfSilent(SoundEffects[0]);
    // Started side by side so that both delays count from the same moment: with the defaults the
    // sound comes at 1.0 s and the burst at 1.2 s.
    StartRoutine(platform::Segment::Frame, _ImpactSoundCoroutine());
    StartRoutine(platform::Segment::Frame, _ParticlesCoroutine());
    // Keeps _handle running until the next tick, so a second request in the same frame is ignored.
    // The two delayed routines are not covered by the handle.
    co_await platform::NextTick{};
}

platform::Routine VYR_Congo_FistCrush_View::_ImpactSoundCoroutine() {
    co_await platform::WaitSeconds{ImpactAudioDelay};
    // Index 1 needs at least two clips; with a single one the growl plays and the impact stays
    // silent.
    if (auto* spell = SpellAudioSource.Get(); spell && SoundEffects.size() > 1)
        spell->PlayIfSilent(SoundEffects[1]);
}

platform::Routine VYR_Congo_FistCrush_View::_ParticlesCoroutine() {
    co_await platform::WaitSeconds{ParticleSpawnDelay};
    if (!Particles.empty())
        if (platform::ParticleEmitter* burst = Particles[0].Get()) burst->Play(true);
}

}  // namespace VYR::Views::abilities
