/*
 * Checks that volumes stored as whole percentages are read back as factors from 0 to 1 and change
 * what is actually heard. Values go into a Preferences file, ReadAudioVolumes turns them into
 * AudioVolumes, and a small world plays a clip with them so that its loudness can be measured.
 */
#include "platform/audio/audio_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_support.h"
#include "platform/audio/clip_names.h"

namespace {

namespace keys = platform::audio_keys;

// Removes what an earlier run left behind, since the defaults only show when nothing is stored.
// Each caller passes a different name, so the files stay separate.
std::filesystem::path FreshFile(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "vyr_audio_prefs_test";
    std::filesystem::create_directories(dir);
    const auto file = dir / name;
    std::filesystem::remove(file);
    return file;
}

TEST(AudioPreferences, DefaultsWhenNeverStoredAndStoredValuesClampedToPercent) {
    platform::Preferences fresh(FreshFile("fresh.json"));
    const platform::AudioVolumes d = platform::ReadAudioVolumes(fresh);
    EXPECT_FLOAT_EQ(d.master, 0.8f);
    EXPECT_FLOAT_EQ(d.music, 0.6f);
    EXPECT_FLOAT_EQ(d.effects, 0.8f);

    platform::Preferences stored(FreshFile("stored.json"));
    ASSERT_TRUE(stored.SetInt(keys::kMasterVolume, 50));
    ASSERT_TRUE(stored.SetInt(keys::kMusicVolume, 0));
    // Above 100 on purpose: 250 must come out as 1.0, not 2.5.
    ASSERT_TRUE(stored.SetInt(keys::kEffectsVolume, 250));
    const platform::AudioVolumes v = platform::ReadAudioVolumes(stored);
    EXPECT_FLOAT_EQ(v.master, 0.5f);
    EXPECT_FLOAT_EQ(v.music, 0.0f) << "a stored 0 is silence, not the default";
    EXPECT_FLOAT_EQ(v.effects, 1.0f);
}

// Builds a new world for each measurement, so no earlier sound or volume carries over.
double MusicAndEffectsHeard(const platform::AudioVolumes& volumes, std::string_view clip) {
    platform::World world;
    auto& audio = world.AddService<platform::AudioService>(world);
    audio.SetVolumes(volumes);
    auto& source = world.CreateObject("Speaker").AddComponent<platform::AudioSource>();
    source.SetClip(platform::Clip(clip));
    source.Play();
    return audio_test::Listen(audio, 20).Both();
}

TEST(AudioPreferences, TheStoredVolumesApplyToWhatIsHeard) {
    platform::Preferences stored(FreshFile("heard.json"));
    ASSERT_TRUE(stored.SetInt(keys::kMasterVolume, 100));
    ASSERT_TRUE(stored.SetInt(keys::kMusicVolume, 25));
    ASSERT_TRUE(stored.SetInt(keys::kEffectsVolume, 100));
    const platform::AudioVolumes v = platform::ReadAudioVolumes(stored);
    // Loudness at full volume serves as the yardstick, so the clip's own level does not matter: if
    // it were 0.4, a music volume of 25 should give 0.1, within 0.004.
    const double full = MusicAndEffectsHeard({1.0f, 1.0f, 1.0f}, platform::clips::kMusicMain);
    EXPECT_NEAR(MusicAndEffectsHeard(v, platform::clips::kMusicMain), 0.25 * full, 0.01 * full);
    const double fire = MusicAndEffectsHeard({1.0f, 1.0f, 1.0f}, platform::clips::kFireLoop);
    EXPECT_NEAR(MusicAndEffectsHeard(v, platform::clips::kFireLoop), fire, 0.01 * fire)
        << "the music volume leaves effects alone";
}

}  // namespace
