/*
 * Shows a warp in one pass with no routine, at two places: where the hero stands now and where she
 * was before. RunView(true) therefore has to come after the jump, once the model holds
 * PreviousPosition.
 */
#include "hud/abilityviews/VYR_Adae_C3_Wrap_View.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"

namespace VYR::Views::Abilities {

void VYR_Adae_C3_Wrap_View::RunView(bool isRunning) {
    const auto* ability = Ability();
    const Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!isRunning || !ability || !hero) return;
    Disengage();
    PlayClip(_audioSource ? _audioSource.Get() : OwnAudioSource(), 0);
    const platform::Transform& at = hero->Transform();
    if (platform::ParticleEmitter* arrival = Particle(0)) {
        arrival->transform().SetPosition(at.Position());
        arrival->Play(true);
    }
    const glm::vec3 from = ability->PreviousPosition();
    // Without a template the blink pose is left out, and the departure flash still plays.
    if (_adaeBlinkPoseClone)
        world().Destroy(world().Instantiate(_adaeBlinkPoseClone, from, at.Rotation()),
                        kBlinkPoseSeconds);
    if (platform::ParticleEmitter* departure = Particle(1)) {
        departure->transform().SetPosition(from);
        departure->Play(true);
    }
}

}  // namespace VYR::Views::Abilities
