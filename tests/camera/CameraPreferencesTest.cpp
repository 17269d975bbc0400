// StoreCameraSettings: the mode and the stick sensitivity stored the way the settings panel
// stores them (the offset mode fixes the sensitivity at 1), or refused with nothing stored.
#include <gtest/gtest.h>

#include "camera/CameraPreferences.h"
#include "core/settings/PlayerPreferences.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using vyr_test::PrintTo;

// --- the two stored camera settings, as the settings panel writes them

struct StoreCase {
    const char* name;
    int storedMode;  // before
    // An empty optional means that the caller does not ask for this setting; the stored mode then
    // still decides whether a sensitivity is accepted.
    std::optional<VYR::Camera::CameraType> mode;
    std::optional<int> sensitivity;
    bool ok;
    int mode_after, sensitivity_after;  // stored afterwards (-1: absent)
};

class CameraSettingsStore : public ::testing::TestWithParam<StoreCase> {};

// Calls StoreCameraSettings on a fresh preferences file, then compares the returned status and
// what the file holds afterwards, so a refusal that had already written one of the two values
// would be noticed.
TEST_P(CameraSettingsStore, WritesTheModeAndTheSensitivityTheOffsetModeFixesAtOne) {
    using namespace VYR::PreferenceKeys;
    const StoreCase& c = GetParam();
    TempDir dir;
    VYR::PlayerPreferences prefs(dir.Path() / "vyr" / "preferences.json");
    if (c.storedMode >= 0) {
        ASSERT_TRUE(prefs.SetCameraPositionPreference(c.storedMode));
    }
    const platform::Status result = VYR::Camera::StoreCameraSettings(prefs, c.mode, c.sensitivity);
    EXPECT_EQ(result.IsOk(), c.ok) << result.Message();
    // A second object on the same file reads what was really saved and not what the first one
    // keeps in memory.
    VYR::PlayerPreferences reread(prefs.File());
    auto stored = [&](std::string_view key) {
        // Absent keys become -1, so they cannot be mistaken for a stored 0, which is the centered
        // mode.
        return reread.HasKey(key) ? reread.GetInt(key) : -1;
    };
    EXPECT_EQ(stored(CameraPositionPref), c.mode_after);
    EXPECT_EQ(stored(CameraJoystickSensitivity), c.sensitivity_after);
}

using VYR::Camera::CameraType;
// OffsetWithAnother leaves the mode unstored too, although offset alone would be accepted.
// SensitivityInStoredOffset asks for no mode, so the stored 1 makes the 5 invalid. OffsetFixesOne
// writes a sensitivity of 1 that nobody asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraSettingsStore,
    ::testing::Values(
        StoreCase{"NothingAsked", -1, std::nullopt, std::nullopt, true, -1, -1},
        StoreCase{"CenteredWithSensitivity", -1, CameraType::FixedCentered, 4, true, 0, 4},
        StoreCase{"OffsetFixesOne", 0, CameraType::FixedOffset, std::nullopt, true, 1, 1},
        StoreCase{"OffsetWithOne", -1, CameraType::FixedOffset, 1, true, 1, 1},
        StoreCase{"OffsetWithAnother", -1, CameraType::FixedOffset, 3, false, -1, -1},
        StoreCase{"SensitivityInStoredOffset", 1, std::nullopt, 5, false, 1, -1},
        StoreCase{"SensitivityInStoredCentered", 0, std::nullopt, 5, true, 0, 5},
        StoreCase{"SensitivityTooHigh", -1, CameraType::FixedCentered, 11, false, -1, -1},
        StoreCase{"FreeViewIsNotStored", -1, CameraType::FreeView, std::nullopt, false, -1, -1}),
    vyr_test::CaseName<StoreCase>);
