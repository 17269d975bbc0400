/*
 * Checks the match's music and announcements by advancing simulated time and reading whether each
 * source plays and how often it was started. The welcome comes after its delay and the minion call
 * is timed from the welcome, not from the start. Entering battle swaps the main loop for the
 * battle loop. The battle state lasts 5 seconds and the music 5 more, and entering again restarts
 * both periods. Each test builds its own set of sounds.
 */
#include <gtest/gtest.h>

#include "frontend/audio/AudioManagerGameplay.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_names.h"
#include "platform/scene/world.h"

namespace {

using VYR::Frontend::AudioManagerGameplay;
namespace clips = platform::clips;

struct MatchSounds {
    platform::World world;
    AudioManagerGameplay* manager = nullptr;
    platform::AudioSource *main = nullptr, *battle = nullptr, *click = nullptr, *welcome = nullptr,
                          *soon = nullptr, *spawned = nullptr;

    // Sets the delays and fills the manager's slots before the world first advances, so the
    // manager has them when time starts to run.
    MatchSounds() {
        platform::GameObject& root = world.CreateObject("MatchAudio");
        manager = &root.AddComponent<AudioManagerGameplay>();
        manager->WelcomeSoundTime = 1.0f;
        manager->MinionSpawnTime = 2.0f;
        main = Sound(root, clips::kMusicMain, true, manager->MainBackgroundMusic);
        battle = Sound(root, clips::kMusicBattle, true, manager->BattleBackgroundMusic);
        click = Sound(root, clips::kUiClick, false, manager->UIClick);
        welcome = Sound(root, clips::kWelcome, false, manager->WelcomeSound);
        soon = Sound(root, clips::kMinionsSoon, false, manager->TimeToMinionspawnSound);
        spawned = Sound(root, clips::kMinionsSpawned, false, manager->MinionsHaveSpawnedSound);
    }
    // Puts each source on its own child object. The manager's slot receives that object, while the
    // test keeps the source itself to read its state.
    platform::AudioSource* Sound(platform::GameObject& root, std::string_view clip, bool loop,
                                 platform::Ref<platform::GameObject>& slot) {
        platform::GameObject& o = world.CreateObject(std::string(clip), &root.transform());
        auto& s = o.AddComponent<platform::AudioSource>();
        s.SetClip({std::string(clip), 1.0f});
        s.loop = loop;
        slot = platform::Ref<platform::GameObject>(&o);
        return &s;
    }
    // Time moves in 0.02 s steps, so the tests check a little before or after a deadline and not
    // exactly on it.
    void Seconds(double t) { world.Advance(t, 0.02f); }
};

TEST(AudioManagerGameplay, MainMusicFromTheStartThenTheWelcomeAndTheMinionCall) {
    MatchSounds m;
    m.Seconds(0.1);
    EXPECT_TRUE(m.main->IsPlaying());
    EXPECT_FALSE(m.battle->IsPlaying());
    // 0.9 s in total, still short of the 1 s welcome delay.
    m.Seconds(0.8);
    EXPECT_EQ(m.welcome->PlayCount(), 0);
    m.Seconds(0.2);  // 1.1 s
    EXPECT_EQ(m.welcome->PlayCount(), 1);
    EXPECT_EQ(m.soon->PlayCount(), 0);
    m.Seconds(2.0);  // 3.1 s: 2 s after the welcome
    EXPECT_EQ(m.soon->PlayCount(), 1);
    // Neither announcement repeats, however long the match goes on.
    m.Seconds(10.0);
    EXPECT_EQ(m.welcome->PlayCount(), 1);
    EXPECT_EQ(m.soon->PlayCount(), 1);
}

TEST(AudioManagerGameplay, BattleMusicForFiveSecondsInBattleAndFiveMoreBeforeMainReturns) {
    MatchSounds m;
    m.Seconds(0.1);
    m.manager->EnterBattle();
    EXPECT_TRUE(m.manager->InBattle);
    EXPECT_TRUE(m.battle->IsPlaying());
    EXPECT_FALSE(m.main->IsPlaying());
    m.Seconds(5.1);
    EXPECT_FALSE(m.manager->InBattle) << "after 5 s";
    EXPECT_TRUE(m.battle->IsPlaying()) << "the music holds 5 s more";
    // 10.1 s after entering battle, past the 5 s of battle and the 5 s hold.
    m.Seconds(5.0);
    EXPECT_TRUE(m.main->IsPlaying());
    EXPECT_FALSE(m.battle->IsPlaying());
    // Started once at the beginning and once more on its return.
    EXPECT_EQ(m.main->PlayCount(), 2);
}

TEST(AudioManagerGameplay, FightingAgainKeepsTheBattleMusicWithoutRestartingIt) {
    MatchSounds m;
    m.Seconds(0.1);
    m.manager->EnterBattle();
    m.Seconds(8.0);
    // At 8 s the battle state has ended but its music still holds until 10 s. Entering now moves
    // the end of the music to 8 + 10 = 18 s.
    m.manager->EnterBattle();  // the second 5 s: in battle again
    EXPECT_TRUE(m.manager->InBattle);
    m.Seconds(8.0);  // 16 s after the first hit, 8 after the second
    EXPECT_TRUE(m.battle->IsPlaying());
    EXPECT_EQ(m.battle->PlayCount(), 1) << "one loop, never restarted";
    // 18.1 s after the first hit, just past the new end.
    m.Seconds(2.1);
    EXPECT_TRUE(m.main->IsPlaying());
    EXPECT_FALSE(m.battle->IsPlaying());
}

TEST(AudioManagerGameplay, InBattleAudioOutOfBattleIsMainMusic) {
    MatchSounds m;
    m.Seconds(0.1);
    m.manager->InBattleAudio();
    EXPECT_TRUE(m.main->IsPlaying());
    EXPECT_FALSE(m.battle->IsPlaying());
    EXPECT_EQ(m.main->PlayCount(), 1) << "already on: not restarted";
}

// MinionAnnouceOnceCheck is set by the first announcement, and the second call plays nothing.
// Clicks have no such limit. Both act at once, without the world advancing.
TEST(AudioManagerGameplay, TheMinionsHaveSpawnedOncePerMatchAndEveryClickIsHeard) {
    MatchSounds m;
    m.manager->MinionHaveSpawnedAudio();
    m.manager->MinionHaveSpawnedAudio();
    EXPECT_EQ(m.spawned->PlayCount(), 1);
    EXPECT_TRUE(m.manager->MinionAnnouceOnceCheck);
    m.manager->UIClickedAudio();
    m.manager->UIClickedAudio();
    EXPECT_EQ(m.click->PlayCount(), 2);
}

}  // namespace
