/*
 * Runs the audio service inside a small world and judges it from outside: by the loudness of
 * buffers rendered offline and by the count of voices in use. Each world gets its service before a
 * source plays, and is stepped before new positions are listened to. Stepping moves game time and
 * Listen moves the mix; the two advance separately, so a test has to drive whichever one its check
 * depends on.
 */
#include "platform/audio/audio_service.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/audio/clip_names.h"

namespace {

using audio_test::Listen;
using audio_test::Loudness;

/// A source playing our clip `clip` at `at`.
platform::AudioSource& Playing(platform::World& world, std::string_view clip,
                               glm::vec3 at = {0, 0, 0}) {
    // Place and clip are set before Play, because a source without a clip starts nothing.
    auto& source = world.CreateObject(std::string(clip)).AddComponent<platform::AudioSource>();
    source.transform().SetPosition(at);
    source.SetClip(platform::Clip(clip));
    source.Play();
    return source;
}

/// A world listening from the origin, its right along +x, with a fire loop at `at`.
Loudness FireHeardFrom(glm::vec3 at) {
    // A fresh world for each call keeps one measurement's voices out of the next.
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    audio.SetListener({{0, 0, 0}, {1, 0, 0}});
    Playing(world, platform::clips::kFireLoop, at);
    world.Step(0.02f);
    // 20 buffers of 480 frames are 9600 frames, 0.2 s at 48 kHz.
    return Listen(audio, 20);
}

TEST(AudioService, AFarSourceIsQuieterThanANearOneAndPannedToItsSide) {
    const Loudness nearRight = FireHeardFrom({6, 0, 0});
    const Loudness farRight = FireHeardFrom({40, 0, 0});
    const Loudness nearLeft = FireHeardFrom({-6, 0, 0});
    const Loudness ahead = FireHeardFrom({0, 0, 6});
    const Loudness outOfReach = FireHeardFrom({0, 0, 200});
    // An assert, because the ratios below mean little if the reference sound is close to silence.
    ASSERT_GT(nearRight.Both(), 0.01);
    EXPECT_LT(farRight.Both(), 0.5 * nearRight.Both());
    EXPECT_GT(farRight.Both(), 0.0) << "still heard at 40 units";
    // Exactly zero, not merely faint: at 200 units the source adds nothing, so its reach ends
    // somewhere between 40 and 200.
    EXPECT_EQ(outOfReach.Both(), 0.0);
    EXPECT_GT(nearRight.right, 2.0 * nearRight.left);
    EXPECT_GT(nearLeft.left, 2.0 * nearLeft.right);
    EXPECT_NEAR(ahead.left, ahead.right, 1e-6) << "straight ahead: the middle";
}

TEST(AudioService, AMovingSourceIsFollowedAndTheListenerComesFromItsFocus) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    auto& ears = world.CreateObject("Camera").AddComponent<platform::AudioListener>();
    // Far from the hero on purpose: had the listener used this transform, the position check below
    // would read {0, 30, -20}.
    ears.transform().SetPosition({0, 30, -20});
    const glm::vec3 hero{50, 0, 50};
    ears.focus = [hero] { return std::optional<glm::vec3>(hero); };
    auto& source = Playing(world, platform::clips::kFireLoop, hero);
    world.Step(0.02f);
    EXPECT_EQ(audio.Listener().position, hero);
    const double atTheHero = Listen(audio, 10).Both();
    // Moves the source only along z, straight ahead of the default spot, so the drop comes from
    // going from 0 to 60 units away.
    source.transform().SetPosition(hero + glm::vec3(0, 0, 60));
    world.Step(0.02f);
    Listen(audio, 1);  // the ramp to the new gains
    EXPECT_LT(Listen(audio, 10).Both(), 0.3 * atTheHero);
}

TEST(AudioService, StopDestroyAndTheClipsEndFreeTheirVoices) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    auto& click = Playing(world, platform::clips::kUiClick);
    EXPECT_GT(click.Clip().length, 0.0f) << "the length of our clip";
    auto& hum = Playing(world, platform::clips::kRecallHum);
    EXPECT_TRUE(hum.IsLooping());
    EXPECT_TRUE(audio.PlayAt(platform::clips::kGold, {1, 0, 1}));
    EXPECT_FALSE(audio.PlayAt("no_such_clip", {1, 0, 1}));
    // The click, the hum and the gold; the unknown clip was refused and holds no voice.
    EXPECT_EQ(audio.VoicesInUse(), 3);
    // No buffer is rendered during this second, so voices are given back by game time and not by
    // how far the mix has read.
    world.Advance(1.0, 0.02f);
    EXPECT_EQ(audio.VoicesInUse(), 1) << "the click and the gold ended, the hum goes on";
    EXPECT_TRUE(hum.IsPlaying());
    world.Destroy(hum.gameObject());
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(audio.VoicesInUse(), 0);
    // These two buffers are thrown away, so that whatever the mix still had to finish does not
    // spoil the exact zero asked of the next four.
    Listen(audio, 2);
    EXPECT_EQ(Listen(audio, 4).Both(), 0.0);
}

TEST(AudioService, MorePlaysThanVoicesTakeTheOldestOneShot) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    auto& hum = Playing(world, platform::clips::kRecallHum);
    // The hum holds one voice, so kMaxVoices - 1 impacts fit and the last 11 must each take a
    // voice already in use. The hum is the oldest of all, so its survival shows that loops are
    // passed over.
    for (int i = 0; i < platform::Mixer::kMaxVoices + 10; ++i)
        audio.PlayAt(platform::clips::kImpact, {0, 0, 0});
    EXPECT_EQ(audio.VoicesInUse(), platform::Mixer::kMaxVoices);
    world.Step(0.02f);
    EXPECT_TRUE(hum.IsPlaying());
    world.Advance(1.0, 0.02f);
    EXPECT_EQ(audio.VoicesInUse(), 1) << "the loop kept its voice";
}

}  // namespace
