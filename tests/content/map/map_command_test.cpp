// `vyr map`: the real executable draws the jungle and rejects bad options and bad maps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <tuple>

#include "content/map/map_loader.h"
#include "platform/render/png_file.h"
#include "support/temp_dir.h"

namespace {

// The outcome of one run of the executable. An exitCode of -1 means that the pipe could not be
// opened or that the process did not end by a normal exit.
struct CommandRun {
    int exitCode;
    std::string output;  // stdout and stderr
};

// Runs the command through the shell, with stderr folded into stdout so that one string holds both
// in the order they were written to the pipe. The shell splits args into words, so callers write
// the options as they would be typed.
CommandRun Vyr(const std::string& args) {
    const std::string command = std::string(VYR_BINARY) + " map " + args + " 2>&1";
    CommandRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than 511 characters arrives in several pieces, and appending them joins it up
    // again.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    // pclose returns a wait status rather than an exit code, so the code has to be extracted, and
    // it has a meaning only after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(MapCommand, DrawsTheJungleIntoAPng) {
    TempDir dir;
    const std::string png = (dir.Path() / "map.png").string();
    const CommandRun run = Vyr("--png " + png + " --cell 0.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Into a pipe: one line, no carriage-return progress.
    EXPECT_NE(run.output.find("vyr map: building the navmesh\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\r'), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wrote " + png), std::string::npos) << run.output;
    std::ifstream in(png, std::ios::binary);
    std::array<unsigned char, 8> magic{};
    in.read(reinterpret_cast<char*>(magic.data()), magic.size());
    // The array starts as zeros, so a missing or short file leaves bytes that cannot equal the PNG
    // signature.
    EXPECT_EQ(magic, (std::array<unsigned char, 8>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
}

TEST(MapCommand, DefaultPictureFitsTheMapAndDrawsItsAreasApart) {
    TempDir dir;
    const std::string png = (dir.Path() / "map.png").string();
    const CommandRun run = Vyr("--png " + png);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    platform::RgbaImage image;
    const platform::Status read = platform::ReadPng(png, image);
    ASSERT_TRUE(read) << read.Message();
    // Without --cell the map (with its 2-unit margin) is 880 pixels on its longer side; the
    // legend stands to its right.
    const auto map = VYR::Content::LoadMapLayout(std::string(VYR_DATA_DIR) + "/maps/jungle.json");
    ASSERT_TRUE(map) << map.status.Message();
    const glm::vec2 low = map.layout->BoundsMin() - 2.0f, high = map.layout->BoundsMax() + 2.0f;
    // World units per pixel, found the way the command is expected to choose it: a map 88 units
    // long with its margins would give 88 / 880 = 0.1.
    const float cell = std::max(high.x - low.x, high.y - low.y) / 880.0f;
    EXPECT_EQ(image.height, 880);
    EXPECT_GT(image.width, int((high.x - low.x) / cell) + 200);

    // The commonest colour around a ground point (+z up), so thin lines drawn over it do not
    // count.
    const auto colourAt = [&](glm::vec2 p) {
        // Image rows count downwards while +z points up in the picture, so the row is measured
        // from the high edge.
        const int cx = int((p.x - low.x) / cell), cy = int((high.y - p.y) / cell);
        std::map<std::tuple<int, int, int>, int> counts;
        // This samples 7 x 7 = 49 pixels without a bounds check, so p must lie at least three
        // pixels inside the image.
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) {
                // Pixels are four bytes each, row by row; the fourth, alpha, is left out of the
                // comparison.
                const std::uint8_t* px = &image.pixels[(std::size_t(y) * image.width + x) * 4];
                ++counts[{px[0], px[1], px[2]}];
            }
        return std::max_element(counts.begin(), counts.end(),
                                [](auto& a, auto& b) { return a.second < b.second; })
            ->first;
    };
    // Two points far apart on the river must get the same colour, while jungle and wall must
    // differ from it and from each other.
    const auto river = colourAt({15, -15}), river2 = colourAt({-5, 5});
    const auto jungle = colourAt({-33, -12}), wall = colourAt(map.layout->walls[0].center);
    EXPECT_EQ(river, river2);
    EXPECT_NE(river, jungle);
    EXPECT_NE(wall, jungle);
    EXPECT_NE(wall, river);
}

TEST(MapCommand, BadOptionsAndBadMapsAreErrors) {
    TempDir dir;
    const std::string png = (dir.Path() / "x.png").string();
    struct Case {
        std::string args;
        int exitCode;
        std::string expected;
    };
    // Mistakes in the options themselves exit with 2, while a map or an output folder that turns
    // out to be unusable exits with 1.
    const Case cases[] = {
        {"", 2, "--png FILE is required"},
        {"--png", 2, "option --png needs a value"},
        {"--png " + png + " --cell 0", 2, "--cell expects a number from 0.05 to 2, got '0'"},
        {"--png " + png + " --cell big", 2, "--cell expects a number"},
        {"--png " + png + " --zoom 2", 2, "unknown option '--zoom'"},
        {"--png " + png + " --map " + VYR_TEST_DATA_DIR + "/maps/bad_cell_size.json", 1,
         "bad_cell_size.json: /navigation/cellSize: expected a number from 0.05 to 2, got 5"},
        // Refused before the navmesh is built.
        {"--png " + (dir.Path() / "missing" / "x.png").string(), 1, "missing does not exist"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Vyr(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.args << "\n" << run.output;
    }
    // The cases that name this path all fail, so no picture may have been left there.
    EXPECT_FALSE(std::filesystem::exists(png));
}
