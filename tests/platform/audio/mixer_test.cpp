/*
 * Drives the mixer directly, with no world or service around it. Commands go in through Send and
 * wait in a queue until the next Mix takes them out and writes interleaved stereo. The clips hold
 * one constant value, so each expected output is plain arithmetic: the sum over the voices of
 * value times gain times volumes, clamped to 1.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_test_support.h"
#include "support/case_names.h"

namespace {

using platform::AudioBus;
using platform::AudioVolumes;
using platform::MixCommand;
using platform::Mixer;
using platform::SoundClip;

// With a flat wave, the output does not depend on where in the clip a voice stands, only on
// whether it still plays.
SoundClip Constant(float value, std::size_t samples, AudioBus bus, bool loops = false) {
    SoundClip c;
    c.name = "constant";
    c.samples.assign(samples, value);
    c.bus = bus;
    c.loops = loops;
    return c;
}

// Two floats per frame, left first: frame n is at out[2 * n] and out[2 * n + 1].
std::vector<float> MixOnce(Mixer& mixer, int frames = audio_test::kBuffer) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

// The command carries the clip's address and not a copy, so the clip must be a named object that
// outlives the mixing; a temporary would leave the pointer dangling.
MixCommand Play(int voice, const SoundClip& clip, float left = 1.0f, float right = 1.0f,
                bool loop = false) {
    return {MixCommand::Kind::Play, static_cast<std::uint16_t>(voice), &clip, left, right, loop};
}

TEST(Mixer, SumsEveryVoiceInFloatsAndClampsTheOutput) {
    Mixer mixer(48000);
    mixer.SetVolumes({1.0f, 1.0f, 1.0f});
    const SoundClip quiet = Constant(0.1f, 4800, AudioBus::Effects);
    for (int v = 0; v < 5; ++v) ASSERT_TRUE(mixer.Send(Play(v, quiet)));
    std::vector<float> out = MixOnce(mixer);
    EXPECT_NEAR(out[0], 0.5f, 1e-5f) << "five voices of 0.1";
    EXPECT_EQ(mixer.SoundingVoices(), 5);

    const SoundClip loud = Constant(0.4f, 4800, AudioBus::Effects);
    // The first five voices are still playing: one buffer used 480 of their 4800 samples. All
    // voices therefore sound together in the next mix.
    for (int v = 5; v < Mixer::kMaxVoices; ++v) ASSERT_TRUE(mixer.Send(Play(v, loud)));
    out = MixOnce(mixer);
    EXPECT_EQ(mixer.SoundingVoices(), Mixer::kMaxVoices);
    for (float s : out) ASSERT_LE(std::abs(s), 1.0f);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "the sum is far above 1: clamped";
}

TEST(Mixer, AOneShotEndsAndALoopGoesRoundUntilStopped) {
    Mixer mixer(48000);
    mixer.SetVolumes({1.0f, 1.0f, 1.0f});
    const SoundClip shot = Constant(0.5f, 100, AudioBus::Effects);
    // The clip is not marked as looping; the loop flag of the Play command alone makes it go
    // round.
    const SoundClip loop = Constant(0.25f, 100, AudioBus::Effects);
    ASSERT_TRUE(mixer.Send(Play(0, shot)));
    ASSERT_TRUE(mixer.Send(Play(1, loop, 1.0f, 1.0f, true)));
    std::vector<float> out = MixOnce(mixer, 300);
    // Frame 50 has both voices, 0.5 + 0.25 = 0.75. By frame 250 the shot is past its 100 samples
    // and the loop is halfway through its third round.
    EXPECT_NEAR(out[2 * 50], 0.75f, 1e-5f);
    EXPECT_NEAR(out[2 * 250], 0.25f, 1e-5f) << "the shot ended at 100, the loop goes on";
    ASSERT_TRUE(mixer.Send({MixCommand::Kind::Stop, 1}));
    out = MixOnce(mixer, 300);
    // Exact zeros from the first frame on: a stop takes effect at the start of the next mix,
    // without a fade.
    for (float s : out) ASSERT_EQ(s, 0.0f);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
}

struct VolumeCase {
    const char* name;
    // In the order master, music, effects. With {1, 0.2, 0.5}, a 0.5 clip gives 0.5 * 0.5 = 0.25
    // on Effects and 0.5 * 0.2 = 0.1 on Music.
    AudioVolumes volumes;
    AudioBus bus;
    float expected;  ///< the output of a constant 0.5
};

class MixerVolumes : public ::testing::TestWithParam<VolumeCase> {};
using vyr_test::PrintTo;

TEST_P(MixerVolumes, MasterTimesTheBusVolume) {
    const VolumeCase& c = GetParam();
    Mixer mixer(48000);
    mixer.SetVolumes(c.volumes);
    const SoundClip clip = Constant(0.5f, 4800, c.bus);
    ASSERT_TRUE(mixer.Send(Play(0, clip)));
    const std::vector<float> out = MixOnce(mixer);
    EXPECT_NEAR(out[2 * 100], c.expected, 1e-5f);
    EXPECT_NEAR(out[2 * 100 + 1], c.expected, 1e-5f);
}

// In the last case the master 3 counts as 1 and the effects volume -1 as 0, hence silence; used as
// given, they would turn the wave over and make it loud.
INSTANTIATE_TEST_SUITE_P(
    Buses, MixerVolumes,
    ::testing::Values(
        VolumeCase{"EffectsFollowEffects", {1.0f, 0.2f, 0.5f}, AudioBus::Effects, 0.25f},
        VolumeCase{"MusicFollowsMusic", {1.0f, 0.2f, 0.5f}, AudioBus::Music, 0.1f},
        VolumeCase{"MasterScalesAll", {0.5f, 1.0f, 1.0f}, AudioBus::Music, 0.25f},
        VolumeCase{"MutedMaster", {0.0f, 1.0f, 1.0f}, AudioBus::Effects, 0.0f},
        VolumeCase{"OutOfRangeIsClamped", {3.0f, 1.0f, -1.0f}, AudioBus::Effects, 0.0f}),
    vyr_test::CaseName<VolumeCase>);

TEST(Mixer, AGainChangeRampsOverOneBufferInsteadOfJumping) {
    Mixer mixer(48000);
    mixer.SetVolumes({1.0f, 1.0f, 1.0f});
    const SoundClip clip = Constant(1.0f, 48000, AudioBus::Effects);
    // A voice starts at the gains of its Play without a ramp, so it is first mixed once at zero;
    // the later change then meets a voice that is already running.
    ASSERT_TRUE(mixer.Send(Play(0, clip, 0.0f, 0.0f)));
    MixOnce(mixer);
    ASSERT_TRUE(mixer.Send({MixCommand::Kind::SetGains, 0, nullptr, 1.0f, 1.0f}));
    const std::vector<float> out = MixOnce(mixer, 100);
    // The ramp spans the frames of this call, here 100, so frame n has the gain (n + 1) / 100:
    // 0.01 at 0, 0.5 at 49 and the full 1 at 99.
    EXPECT_NEAR(out[0], 0.01f, 1e-4f);
    EXPECT_NEAR(out[2 * 49], 0.5f, 1e-4f);
    EXPECT_NEAR(out[2 * 99], 1.0f, 1e-4f);
}

TEST(Mixer, AFullCommandQueueRefusesAtOnceAndCountsTheDrop) {
    Mixer mixer(48000);
    const SoundClip clip = Constant(0.1f, 10, AudioBus::Effects);
    // Nothing is mixed in between, so nothing leaves the queue. All commands name voice 0, which
    // shows that the limit counts commands, not voices.
    for (std::size_t i = 0; i < Mixer::kQueueCapacity; ++i) ASSERT_TRUE(mixer.Send(Play(0, clip)));
    EXPECT_FALSE(mixer.Send(Play(0, clip))) << "no wait for the audio thread";
    EXPECT_EQ(mixer.DroppedCommands(), 1u);
    MixOnce(mixer);
    EXPECT_TRUE(mixer.Send(Play(0, clip))) << "the mix emptied the queue";
}

}  // namespace
