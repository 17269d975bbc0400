/*
 * Drives the match's sounds through two timed routines and a pair of music loops that are switched
 * in opposite directions. InBattle and _battleCycle are the shared state: EnterBattle raises the
 * flag, and the cycle lowers it and hands control back to InBattleAudio.
 */
#include "frontend/audio/AudioManagerGameplay.h"

#include "platform/audio/audio_source.h"

namespace VYR::Frontend {

namespace {

// Null for an empty reference or an object without an AudioSource; the helpers below then skip the
// sound.
platform::AudioSource* SourceOf(const platform::Ref<platform::GameObject>& object) {
    platform::GameObject* o = object.Get();
    return o ? o->GetComponent<platform::AudioSource>() : nullptr;
}

void Play(const platform::Ref<platform::GameObject>& object) {
    if (auto* s = SourceOf(object)) s->Play();
}

void SetMusic(const platform::Ref<platform::GameObject>& object, bool on) {
    auto* s = SourceOf(object);
    if (!s) return;
    if (!on)
        s->Stop();
    else if (!s->IsPlaying())
        s->Play();
}

}  // namespace

void AudioManagerGameplay::Start() {
    SetMusic(BattleBackgroundMusic, false);
    SetMusic(MainBackgroundMusic, true);
    StartRoutine(platform::Segment::Frame, AnnounceStart());
}

platform::Routine AudioManagerGameplay::AnnounceStart() {
    co_await platform::WaitSeconds{WelcomeSoundTime};
    Play(WelcomeSound);
    co_await platform::WaitSeconds{MinionSpawnTime};
    Play(TimeToMinionspawnSound);
}

void AudioManagerGameplay::InBattleAudio() {
    if (!InBattle) {
        SetMusic(MainBackgroundMusic, true);
        SetMusic(BattleBackgroundMusic, false);
        return;
    }
    SetMusic(MainBackgroundMusic, false);
    SetMusic(BattleBackgroundMusic, true);
    // A leftover cycle would clear InBattle too early: entered at 0 s and again at 4 s, the flag
    // must fall at 9 s, not 5 s.
    _battleCycle.Stop();
    _battleCycle = StartRoutine(platform::Segment::Frame, BattleCycle());
}

platform::Routine AudioManagerGameplay::BattleCycle() {
    co_await platform::WaitSeconds{kBattleHoldSeconds};
    // Only the flag falls here, and battle music plays on through the second wait. EnterBattle at
    // 7 s replaces this routine, so main music returns at 17 s instead of 10 s.
    InBattle = false;
    co_await platform::WaitSeconds{kBattleHoldSeconds};
    InBattleAudio();
}

void AudioManagerGameplay::EnterBattle() {
    InBattle = true;
    InBattleAudio();
}

void AudioManagerGameplay::MinionHaveSpawnedAudio() {
    if (MinionAnnouceOnceCheck) return;
    MinionAnnouceOnceCheck = true;
    Play(MinionsHaveSpawnedSound);
}

void AudioManagerGameplay::UIClickedAudio() {
    Play(UIClick);
}

}  // namespace VYR::Frontend
