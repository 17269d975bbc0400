// The chain-breaking sequence of a fresh monster, on its first entry into combat:
//   "GetReadyToAttack" trigger and a growl (unless the voice is already playing);
//   0.5 s later the chain-break sound; 1 s later the sound again and AreChainsBroken = true.
// The combat loop waits the monster's BreakingChainsDuration (2 s) before its first slam, so the
// chains are seen breaking before the fist falls. Two entries into combat before the chains are
// broken run the sequence twice.
#pragma once

#include <string_view>

#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "core/interfaces/ICombatState.h"
#include "jungle/VYR_RiverMonster_View.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/routines/routine.h"

namespace VYR::Views::RiverMonster {

class VYR_CongoCombatState_View : public VYR_RiverMonster_View<Actor::ICombatState> {
  public:
    static constexpr std::string_view ReadyToAttackTrigger = "GetReadyToAttack";

    platform::Ref<platform::AudioSource> _sfxAudioSource;
    platform::Ref<platform::AudioSource> _voiceAudioSource;
    platform::AudioClip _growl;
    platform::AudioClip _chainBreak;
    platform::Ref<platform::Animator> _animator;
    /// The monster whose chains break; the sibling monster model when unset.
    platform::Ref<Actor::RiverMonster::VYR_RiverMonster_Actor> _monster;

  protected:
    void Awake() override;
    void Subscribe(Actor::ICombatState& model) override;

  private:
    platform::Routine _BreakChainsCoroutine();
};

}  // namespace VYR::Views::RiverMonster
