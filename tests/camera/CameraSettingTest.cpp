// data/camera.json: the authored tuning loads, frames the start well, and bad values are
// reported with the file and the JSON path.
#include <gtest/gtest.h>

#include <fstream>

#include "camera/CameraPreferences.h"
#include "camera/CameraSetting.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/assets/asset_store.h"
#include "support/case_names.h"
#include "support/temp_dir.h"

using VYR::Camera::CameraSetting;
using VYR::Camera::ParseCameraSetting;
using vyr_test::PrintTo;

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
    ASSERT_TRUE(loaded) << loaded.status.Message();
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
    EXPECT_NE(loaded.status.Message().find("camera.json: "), std::string::npos)
        << loaded.status.Message();
    EXPECT_NE(loaded.status.Message().find(c.expected), std::string::npos)
        << loaded.status.Message();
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
        BadCase{"MisspelledKey", "/clampOnX/maks", 45, "/clampOnX/maks"},
        BadCase{"DistanceOfOneNumber", "/evilFixedCenteredDistance", nlohmann::json::array({3}),
                "/evilFixedCenteredDistance"}),
    vyr_test::CaseName<BadCase>);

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
