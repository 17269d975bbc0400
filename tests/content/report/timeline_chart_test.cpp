// The timeline picture: written as a PNG that reads back at its size with both teams' lines in
// it, and a clear error when the file cannot be written.
#include "content/report/timeline_chart.h"

#include <gtest/gtest.h>

#include "content/presentation/palette.h"
#include "core/types/EnumNames.h"
#include "support/temp_dir.h"

namespace {

using namespace VYR::Content;

// Builds a made-up match of 19 samples, from 0 to 180 s. HEAVEN ends ahead on gold, 3900 to 2100,
// and HELL on experience, 4500 to 2700, so the two teams' lines separate.
TimelineChart ShortMatch(int width, int height) {
    TimelineChart chart;
    chart.title = "SEED 1 - HEAVEN WINS AT 3:00";
    chart.width = width;
    chart.height = height;
    for (int t = 0; t <= 180; t += 10) {
        TimelineSample s;
        s.time = t;
        s.gold = {300 + 20 * t, 300 + 10 * t};
        s.experience = {15 * t, 25 * t};
        // Integer division drops one HELL tower per full minute: 9 up to 50 s, 8 from 60, 7 from
        // 120 and 6 at 180.
        s.towers = {9, 9 - t / 60};
        chart.samples.push_back(s);
    }
    chart.marks = {{TimelineMark::Kind::HeroKill, 40, ::Team::HEAVEN},
                   {TimelineMark::Kind::MonsterKill, 90, ::Team::NEUTRAL},
                   {TimelineMark::Kind::TowerFall, 120, ::Team::HELL}};
    return chart;
}

// Counts exact RGB matches and ignores alpha, so pixels blended with the background are left out.
// The i + 3 bound keeps the reads inside the buffer.
std::size_t PixelsOf(const platform::RgbaImage& image, const glm::vec4& colour) {
    const platform::Rgb want = platform::ToRgb(colour);
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        n += image.pixels[i] == want.r && image.pixels[i + 1] == want.g &&
             image.pixels[i + 2] == want.b;
    return n;
}

struct Size {
    int width, height;
};
std::string SizeName(const Size& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
// GoogleTest finds this by argument-dependent lookup and prints a failing parameter as 1280x760
// instead of raw bytes.
void PrintTo(const Size& s, std::ostream* os) {
    *os << SizeName(s);
}
class TimelinePng : public ::testing::TestWithParam<Size> {};

TEST_P(TimelinePng, IsWrittenAtItsSizeWithBothTeamsLines) {
    const TempDir dir;
    const std::string path = (dir.Path() / "timeline.png").string();
    ASSERT_EQ(WriteTimelinePng(path, ShortMatch(GetParam().width, GetParam().height)).Message(),
              "");
    platform::RgbaImage image;
    const platform::Status read = platform::ReadPng(path, image);
    // Fatal, because the size and pixel checks need a decoded image.
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(image.width, GetParam().width);
    EXPECT_EQ(image.height, GetParam().height);
    // A minimum instead of an exact count, so layout changes do not break the test while a missing
    // line still does.
    for (::Team side : kSides)
        EXPECT_GT(PixelsOf(image, Palette::TeamColor(side)), 200u) << VYR::ToString(side);
    EXPECT_GT(PixelsOf(image, Palette::kRiverMonster), 20u) << "the monster kill's mark";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TimelinePng, ::testing::Values(Size{1280, 760}, Size{800, 500}),
                         [](const auto& info) { return SizeName(info.param); });

TEST(TimelinePngErrors, AnUnwritablePathIsAnErrorNamingTheFile) {
    const TempDir dir;
    // The parent folder is never created, so the file cannot be opened for writing.
    const std::string path = (dir.Path() / "no such folder" / "timeline.png").string();
    const platform::Status written = WriteTimelinePng(path, ShortMatch(640, 400));
    EXPECT_FALSE(written);
    const std::string& error = written.Message();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
