/*
 * Checks a source's play state in a world without an audio service, where only the clip's length
 * and the stepped time decide whether it still plays.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace {

TEST(AudioSource, PlaysForTheClipsLengthAndPlayIfSilentLetsARunningClipFinish) {
    platform::World world;
    auto& source = world.CreateObject("Speaker").AddComponent<platform::AudioSource>();
    source.Play();  // no clip: nothing
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), 0);

    EXPECT_TRUE(source.PlayIfSilent({"growl", 1.0f}));
    EXPECT_TRUE(source.IsPlaying());
    world.Step(0.5f);
    EXPECT_FALSE(source.PlayIfSilent({"roar", 1.0f}));
    EXPECT_EQ(source.LastPlayed(), "growl");
    // 0.5 + 0.6 = 1.1 s, past the growl's 1.0 s.
    world.Step(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.PlayIfSilent({"roar", 1.0f}));
    EXPECT_EQ(source.LastPlayed(), "roar");
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Growl and roar; the Play without a clip and the refused roar do not count.
    EXPECT_EQ(source.PlayCount(), 2);
}

}  // namespace
