// The match's music and cues. Each sound is a scene object with an AudioSource.
//
//   Before its first frame: battle music off, main music on; WelcomeSoundTime seconds later the
//   welcome sound, and MinionSpawnTime seconds after that the time-to-minion-spawn sound.
//   InBattleAudio(): in battle, main music off and battle music on, and after 5 seconds
//   InBattle = false and after another 5 seconds InBattleAudio() again (which, no longer in
//   battle, switches main music on and battle music off). Not in battle: main on, battle off.
//   MinionHaveSpawnedAudio(): its sound, once per match. UIClickedAudio(): the click.
//
// Switching music "on" leaves a loop that is already playing alone (no restart); "off" stops it.
// EnterBattle (ours) is what the battle watch calls: in battle again, the running 10-second
// cycle starts over, so battle music lasts as long as the fighting and 10 seconds past it.
#pragma once

#include "platform/refs/ref.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

class AudioManagerGameplay : public platform::Component {
  public:
    /// Seconds of battle music before InBattle goes false, and again before the music returns.
    static constexpr float kBattleHoldSeconds = 5.0f;

    platform::Ref<platform::GameObject> MainBackgroundMusic;
    platform::Ref<platform::GameObject> BattleBackgroundMusic;
    platform::Ref<platform::GameObject> UIClick;
    platform::Ref<platform::GameObject> WelcomeSound;
    platform::Ref<platform::GameObject> TimeToMinionspawnSound;
    platform::Ref<platform::GameObject> MinionsHaveSpawnedSound;
    /// Seconds from the start to the welcome sound.
    float WelcomeSoundTime = 1.0f;
    /// Seconds from the welcome sound to the time-to-minion-spawn sound.
    float MinionSpawnTime = 2.0f;
    bool InBattle = false;
    bool MinionAnnouceOnceCheck = false;

    void InBattleAudio();
    void MinionHaveSpawnedAudio();
    void UIClickedAudio();
    /// The local hero is fighting: in battle, and the battle cycle (re)starts.
    void EnterBattle();

  protected:
    void Start() override;

  private:
    platform::Routine AnnounceStart();
    platform::Routine BattleCycle();

    platform::RoutineHandle _battleCycle;
};

}  // namespace VYR::Frontend
