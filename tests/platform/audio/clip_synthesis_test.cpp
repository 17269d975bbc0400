/*
 * Makes clips by name at 48 kHz and checks the samples and marks they come with: peak, length,
 * ending, loop, bus and whether they are positioned. It needs no world and no mixer. An unknown
 * name or an unfit rate gives an empty result, which is why the loops over names assert the clip
 * before reading it.
 */
#include "platform/audio/clip_synthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/audio/clip_names.h"

namespace {

namespace clips = platform::clips;

TEST(ClipSynthesis, EveryNamedClipIsMadeShortAndWithinFullScale) {
    std::set<std::string> names;
    for (std::string_view name : clips::kAll) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(names.insert(std::string(name)).second) << "listed twice";
        const auto clip = platform::SynthesizeClip(name, 48000);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        // An assert, since back() below is undefined on an empty vector.
        ASSERT_FALSE(clip->samples.empty());
        float peak = 0.0f;
        for (float s : clip->samples) peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, 0.75f) << "headroom for several at once";
        EXPECT_GT(peak, 0.1f) << "audible";
        const bool music = clip->bus == platform::AudioBus::Music;
        EXPECT_LE(clip->Seconds(), music ? 12.0f : 2.0f) << "cues are short; music a few bars";
        // A one-shot ending at 0.3, say, would drop to silence within one sample and be heard as a
        // click. A loop runs on into its first sample instead, so its seam is checked in the loop
        // test.
        if (!clip->loops) {
            EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << "no click at the end";
        }
    }
}

TEST(ClipSynthesis, SameNameSameSamplesAndUnknownNamesMakeNothing) {
    const auto a = platform::SynthesizeClip(clips::kMonsterGrowl, 48000);
    const auto b = platform::SynthesizeClip(clips::kMonsterGrowl, 48000);
    ASSERT_TRUE(a && b);
    // Compares every sample exactly, so any noise in a clip has to repeat from call to call.
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_FALSE(platform::SynthesizeClip("congo_growl", 48000));
    EXPECT_FALSE(platform::SynthesizeClip(clips::kImpact, 100)) << "rate out of range";
}

TEST(ClipSynthesis, LoopsAreMarkedAndMusicIsOnTheMusicVolumeAndNotPositioned) {
    // Listed by hand: a new loop gets the seam check only once it is added here.
    for (std::string_view name :
         {clips::kFireLoop, clips::kRecallHum, clips::kMusicMain, clips::kMusicBattle}) {
        const auto clip = platform::SynthesizeClip(name, 48000);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->loops) << name;
        // Seamless: the step from the last sample to the first is like any other step.
        EXPECT_LT(std::abs(clip->samples.back() - clip->samples.front()), 0.1f) << name;
    }
    const auto music = platform::SynthesizeClip(clips::kMusicMain, 48000);
    EXPECT_EQ(music->bus, platform::AudioBus::Music);
    EXPECT_FALSE(music->positioned);
    EXPECT_FALSE(platform::SynthesizeClip(clips::kUiClick, 48000)->positioned);
    EXPECT_TRUE(platform::SynthesizeClip(clips::kLevelUp, 48000)->positioned);
    EXPECT_EQ(platform::SynthesizeClip(clips::kImpact, 48000)->bus, platform::AudioBus::Effects);
}

}  // namespace
