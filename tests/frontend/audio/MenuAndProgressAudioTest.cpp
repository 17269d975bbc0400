// The main menu's start sound and the progression sounds at a world point.
#include <gtest/gtest.h>

#include "frontend/audio/AudioManagerMainMenu.h"
#include "frontend/audio/TemporaryAudioManager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/audio/clip_names.h"

namespace {

using namespace VYR::Frontend;

// Plays the menu's and the progression sounds and measures their loudness with Listen, so a sound
// has to be heard and not merely started. Every world that should sound needs an AudioService
// first; the point of a progression sound then shows in the balance between left and right.
TEST(AudioManagerMainMenu, PlayStartGameAudioPlaysItsOwnSource) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    AudioManagerMainMenu& menu = AddMainMenuAudio(world.CreateObject("MainMenuAudio"));
    auto* source = menu.GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(audio_test::Listen(audio).Both(), 0.0);
    menu.PlayStartGameAudio();
    EXPECT_EQ(source->LastPlayed(), platform::clips::kStartGame);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(audio_test::Listen(audio, 20).Both(), 0.01);
}

TEST(TemporaryAudioManager, LevelUpAndGoldSoundAtTheirPointAndNowhereWithoutAudio) {
    const TemporaryAudioManager sounds;
    platform::World silent;
    // This world has no AudioService, so the call reports false.
    EXPECT_FALSE(sounds.PlayLevelUpSfx(silent, {0, 0, 0}));

    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    // With this listener negative x is heard on the left and positive x on the right.
    audio.SetListener({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(sounds.PlayLevelUpSfx(world, {-8, 0, 0}));
    const audio_test::Loudness levelUp = audio_test::Listen(audio, 20);
    EXPECT_GT(levelUp.left, 2.0 * levelUp.right) << "on the left of the listener";
    // Two seconds let the level-up voice end and free itself; otherwise it would mix into the
    // loudness measured for the gold sound.
    world.Advance(2.0, 0.02f);
    EXPECT_EQ(audio.VoicesInUse(), 0);
    EXPECT_TRUE(sounds.PlayGoldEarnedSfx(world, {8, 0, 0}));
    const audio_test::Loudness gold = audio_test::Listen(audio, 20);
    EXPECT_GT(gold.right, 2.0 * gold.left);
}

}  // namespace
