/*
 * Plays the chain-breaking sequence when a monster enters combat with its chains intact. Subscribe
 * checks each combat change and starts the routine, whose last step marks the chains broken so
 * that later entries skip it.
 */
#include "jungle/VYR_CongoCombatState_View.h"

namespace VYR::Views::RiverMonster {

void VYR_CongoCombatState_View::Awake() {
    if (!_monster) _monster = GetComponent<Actor::RiverMonster::VYR_RiverMonster_Actor>();
}

void VYR_CongoCombatState_View::Subscribe(Actor::ICombatState& model) {
    Listen(model.OnCombatStateChanged(), [this](bool inCombat) {
        auto* monster = _monster.Get();
        if (!inCombat || !monster || monster->AreChainsBroken) return;
        StartRoutine(platform::Segment::Frame, _BreakChainsCoroutine());
    });
}

platform::Routine VYR_CongoCombatState_View::_BreakChainsCoroutine() {
    if (auto* animator = _animator.Get()) animator->SetTrigger(ReadyToAttackTrigger);
    if (auto* voice = _voiceAudioSource.Get()) voice->PlayIfSilent(_growl);
    co_await platform::WaitSeconds{0.5f};
    if (auto* sfx = _sfxAudioSource.Get()) {
        // The clip stays set on the source, so the second Play below needs no new SetClip.
        sfx->SetClip(_chainBreak);
        sfx->Play();
    }
    co_await platform::WaitSeconds{1.0f};
    if (auto* sfx = _sfxAudioSource.Get()) sfx->Play();
    if (auto* monster = _monster.Get()) monster->AreChainsBroken = true;
}

}  // namespace VYR::Views::RiverMonster
