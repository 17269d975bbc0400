// The first start, on an empty preferences file: language index 2, post-processing on, graphics
// high, the camera FixedCentered with sensitivity 0; a second start keeps what the player set.
#include <gtest/gtest.h>

#include "frontend/FrontendTestSupport.h"
#include "frontend/settings/QZSettings.h"
#include "frontend/splash/LoadScene.h"
#include "support/case_names.h"

using VYR::PlayerPreferences;
namespace Keys = VYR::PreferenceKeys;

namespace {

/// Starts the game as the splash does: the holder's first-run defaults, the splash's loader,
/// then the settings panel's graphics part.
void StartGame(platform::World& world) {
    // The defaults are applied before the loader and the settings panel exist, so both find them
    // stored. A failing ASSERT returns from this function only, and needs it to return void.
    ASSERT_TRUE(PlayerPreferences::Of(world)->ApplyFirstRun());
    world.CreateObject("LoadScene").AddComponent<VYR::Frontend::LoadScene>();
    world.CreateObject("Settings").AddComponent<VYR::Frontend::QZSettings>();
    world.Step(1.0f / 60.0f);
}

struct StoredCase {
    const char* name;
    std::string_view key;
    std::int32_t value;
};
using vyr_test::PrintTo;

class FirstStart : public ::testing::TestWithParam<StoredCase> {};

TEST_P(FirstStart, StoresTheDefault) {
    // The case name is part of the store's name, so each case starts on preferences of its own.
    vyr_test::FrontendWorld fw{std::string("first_") + GetParam().name};
    StartGame(fw.world);
    EXPECT_EQ(fw.Prefs().GetInt(GetParam().key), GetParam().value);
}

// Every row is a full first start followed by one read. The general mark and the loader's mark are
// separate keys, and both have to be set after one start.
INSTANTIATE_TEST_SUITE_P(
    Preferences, FirstStart,
    ::testing::Values(StoredCase{"language_english", Keys::LanguagePreference, 2},
                      StoredCase{"post_processing_on", Keys::PostProcessing, 1},
                      StoredCase{"graphics_high", Keys::GraphicsQuality, 3},
                      StoredCase{"camera_fixed_centered", Keys::CameraPositionPref, 0},
                      StoredCase{"sensitivity_zero", Keys::CameraJoystickSensitivity, 0},
                      StoredCase{"marked_seen", Keys::FirstTime, 1},
                      StoredCase{"loader_marked_seen", Keys::FirstTimeLoad, 1},
                      StoredCase{"volume_full", Keys::MasterVolume, 100}),
    vyr_test::CaseName<StoredCase>);

TEST(FirstStart, TheGraphicsStartHighOnThePlatform) {
    vyr_test::FrontendWorld fw{"first_platform"};
    // Set beforehand, so that the test does not depend on the level a new world happens to have.
    fw.world.DeviceInfo().qualityLevel = 0;
    StartGame(fw.world);
    EXPECT_EQ(fw.world.DeviceInfo().qualityLevel, VYR::Frontend::kHighQualityLevel);
}

TEST(FirstStart, ALaterStartKeepsWhatThePlayerSet) {
    vyr_test::FrontendWorld fw{"first_later"};
    StartGame(fw.world);
    // Each value differs from its default, 0 against 2, 0 against 1 and 1 against 3, so a second
    // run of the defaults would show.
    ASSERT_TRUE(fw.Prefs().SetLanguagePreference(0));
    ASSERT_TRUE(fw.Prefs().SetInt(Keys::PostProcessing, 0));
    ASSERT_TRUE(fw.Prefs().SetGraphicsSettings(1));
    platform::World again;
    // A new world on the same file: the choices can reach it only through what was saved.
    // ApplyFirstRun has to return true here as well, though the defaults were stored before.
    again.AddService<PlayerPreferences>(fw.Prefs().File());
    StartGame(again);
    EXPECT_EQ(PlayerPreferences::Read(again, Keys::LanguagePreference), 0);
    EXPECT_EQ(PlayerPreferences::Read(again, Keys::PostProcessing), 0);
    // The stored graphics value 1 has to reach the device as the low level, not merely stay in the
    // file.
    EXPECT_EQ(again.DeviceInfo().qualityLevel, VYR::Frontend::kLowQualityLevel);
}

}  // namespace
