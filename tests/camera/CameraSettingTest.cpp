// data/camera.json: the authored tuning loads, frames the start well, and bad values are
// reported with the file and the JSON path.
#include <gtest/gtest.h>

#include <fstream>

#include "camera/CameraPreferences.h"
#include "camera/CameraSetting.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/assets/asset_store.h"
#include "support/temp_dir.h"

using VYR::Camera::CameraSetting;
using VYR::Camera::ParseCameraSetting;

namespace {

nlohmann::json AuthoredFile() {
    std::ifstream in(std::string(VYR_DATA_DIR) + "/camera.json");
    return nlohmann::json::parse(in);
}

platform::AssetResult<CameraSetting> Load(const nlohmann::json& doc, const TempDir& dir) {
    std::ofstream(dir.Path() / "camera.json") << doc.dump();
    platform::AssetStore store(dir.Path());
    return store.Load<CameraSetting>("camera.json", ParseCameraSetting);
}

}  // namespace

TEST(CameraSettingFile, TheAuthoredTuningLoadsWithMirroredSidesAndANarrowView) {
    TempDir dir;
    const auto loaded = Load(AuthoredFile(), dir);
    ASSERT_TRUE(loaded) << loaded.error;
    const CameraSetting& s = *loaded.asset;
    // HEAVEN's camera stands on the +z side of its hero, HELL's on the -z side.
    EXPECT_LT(s.humanFixedCenteredDistance.y, 0.0f);
    EXPECT_EQ(s.evilFixedCenteredDistance, -s.humanFixedCenteredDistance);
    EXPECT_LE(s.fieldOfView, 30.0f);  // towers near the edges stay upright
    EXPECT_LE(s.minimunZoom, 0.0f);
    EXPECT_GE(s.maximumZoom, 0.0f);
    // The clamps keep the view on the map at the start: the camera over a hero on the
    // outermost spawn (55.5, 55.5) is pulled in towards the base.
    EXPECT_LT(s.clampOnX.max, 55.5f);
    EXPECT_LT(s.clampOnZ.max, 55.5f - s.humanFixedCenteredDistance.y);
    EXPECT_EQ(s.clampOnX.min, -s.clampOnX.max);
    EXPECT_EQ(s.clampOnZ.min, -s.clampOnZ.max);
}

struct BadCase {
    const char* name;
    const char* pointer;  // JSON pointer of the value to replace ("" removes nothing)
    nlohmann::json value;
    const char* expected;  // in the error
};

class CameraSettingBadFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(CameraSettingBadFile, IsRejectedNamingTheFileAndThePath) {
    const BadCase& c = GetParam();
    nlohmann::json doc = AuthoredFile();
    if (c.value.is_discarded())
        doc.erase(std::string(c.pointer).substr(1));
    else
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
    TempDir dir;
    const auto loaded = Load(doc, dir);
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("camera.json: "), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraSettingBadFile,
    ::testing::Values(
        BadCase{"MissingHeight", "/cameraDefaultHeight", nlohmann::json::value_t::discarded,
                "/cameraDefaultHeight"},
        BadCase{"HeightNotANumber", "/cameraDefaultHeight", "high", "/cameraDefaultHeight"},
        BadCase{"ClampMinAboveMax", "/clampOnX/min", 100, "/clampOnX/max: expected at least"},
        BadCase{"FreeViewClampNotAnObject", "/FreeViewClampOnZ", 3, "/FreeViewClampOnZ"},
        BadCase{"ZoomLimitsCrossed", "/minimunZoom", 9, "/maximumZoom: expected at least"},
        BadCase{"ClosestZoomUnderground", "/zoomStep", 20, "/minimunZoom: the closest zoom"},
        BadCase{"ZeroZoomStep", "/zoomStep", 0, "/zoomStep"},
        BadCase{"WideFieldOfView", "/fieldOfView", 120, "/fieldOfView"},
        BadCase{"DistanceOfOneNumber", "/evilFixedCenteredDistance", nlohmann::json::array({3}),
                "/evilFixedCenteredDistance"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraSettingTeams, TheLocalTeamPicksTheOffsetsAndNoLoadingDataMeansHeaven) {
    CameraSetting s;
    s.humanFixedCenteredDistance = {1.0f, -2.0f};
    s.evilFixedCenteredDistance = {3.0f, 4.0f};
    EXPECT_EQ(s.GetFixedCenteredDistance(), glm::vec2(1.0f, -2.0f));
    EXPECT_TRUE(s.IsMirrored());
    EXPECT_FALSE(s.IsDirectionReversed());
    auto loading = std::make_shared<VYR::SO_LoadingData>();
    loading->SetEvilTeam();
    s.loadingData = loading;
    EXPECT_EQ(s.GetFixedCenteredDistance(), glm::vec2(3.0f, 4.0f));
    EXPECT_FALSE(s.IsMirrored());
    EXPECT_TRUE(s.IsDirectionReversed());
}

// --- the two stored camera settings, as the settings panel writes them

struct StoreCase {
    const char* name;
    int storedMode;  // before
    std::optional<VYR::Camera::CameraType> mode;
    std::optional<int> sensitivity;
    bool ok;
    int mode_after, sensitivity_after;  // stored afterwards (-1: absent)
};

class CameraSettingsStore : public ::testing::TestWithParam<StoreCase> {};

TEST_P(CameraSettingsStore, WritesTheModeAndTheSensitivityTheOffsetModeFixesAtOne) {
    using namespace VYR::PreferenceKeys;
    const StoreCase& c = GetParam();
    TempDir dir;
    VYR::PlayerPreferences prefs(dir.Path() / "vyr" / "preferences.json");
    if (c.storedMode >= 0) prefs.SetCameraPositionPreference(c.storedMode);
    const std::string error = VYR::Camera::StoreCameraSettings(prefs, c.mode, c.sensitivity);
    EXPECT_EQ(error.empty(), c.ok) << error;
    VYR::PlayerPreferences reread(prefs.File());
    auto stored = [&](std::string_view key) {
        return reread.HasKey(key) ? reread.GetInt(key) : -1;
    };
    EXPECT_EQ(stored(CameraPositionPref), c.mode_after);
    EXPECT_EQ(stored(CameraJoystickSensitivity), c.sensitivity_after);
}

using VYR::Camera::CameraType;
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
    [](const auto& info) { return std::string(info.param.name); });
