/*
 * Shows the warp stance from a physics routine and ends it through CancelStance, either when
 * _stanceDuration has elapsed or on RunView(false). The latter does not stop the routine, so its
 * timed end can still follow. The clones are made once and afterwards only switched on and off.
 */
#include "hud/abilityviews/VYR_Adae_C3_View.h"

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/constants/VYR_AnimationsConstants.h"
#include "platform/scene/world.h"

namespace VYR::Views::Abilities {

void VYR_Adae_C3_View::RunView(bool isRunning) {
    if (isRunning)
        _mainRoutine = StartRoutine(platform::Segment::Physics, _StanceCoroutine());
    else
        CancelStance();
}

platform::Routine VYR_Adae_C3_View::_StanceCoroutine() {
    PlayClip(_audioSource.Get(), 0);
    PlayParticle(0);
    Engage(VYR_AnimationsConstants::Trigger_Ability3);
    ShowClones();
    const auto* ability = Ability();
    co_await WaitElapsed(ability ? ability->_stanceDuration : 0.0f);
    StopParticle(0);
    CancelStance();
    if (platform::AudioSource* voice = HeroAudioSource()) voice->Stop();
}

void VYR_Adae_C3_View::ShowClones() {
    const auto* ability = Ability();
    const Actor::Hero::VYR_Hero_Actor* hero = Hero();
    if (!ability || !hero) return;
    if (!_hasClone && _adaePoseClone) {
        const glm::quat facing = hero->Transform().Rotation();
        for (auto [at, clone] : {std::pair{ability->_leftWrapPosition.Get(), &_leftClone},
                                 std::pair{ability->_rightWrapPosition.Get(), &_rigthClone}}) {
            // A missing destination leaves that side's reference empty, and the loops over the
            // clones pass over it.
            if (!at) continue;
            *clone = platform::Ref<platform::GameObject>(&world().Instantiate(
                _adaePoseClone, at->transform().Position(), facing, &at->transform()));
        }
        _hasClone = true;
    }
    for (const auto& clone : {_leftClone, _rigthClone})
        if (platform::GameObject* c = clone.Get()) c->SetActive(true);
}

// May run twice for one cast, once from the stop and once from the timed end; clones never made or
// already destroyed are skipped.
void VYR_Adae_C3_View::CancelStance() {
    Disengage();
    for (const auto& clone : {_leftClone, _rigthClone})
        if (platform::GameObject* c = clone.Get()) c->SetActive(false);
    StopParticle(0);
}

}  // namespace VYR::Views::Abilities
