// `vyr map`: the real executable draws the jungle and rejects bad options and bad maps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "support/temp_dir.h"

namespace {

struct CommandRun {
    int exitCode;
    std::string output;  // stdout and stderr
};

CommandRun Vyr(const std::string& args) {
    const std::string command = std::string(VYR_BINARY) + " map " + args + " 2>&1";
    CommandRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(MapCommand, DrawsTheJungleIntoAPng) {
    TempDir dir;
    const std::string png = (dir.Path() / "map.png").string();
    const CommandRun run = Vyr("--png " + png + " --cell 0.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("building the navmesh 100%"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wrote " + png), std::string::npos) << run.output;
    std::ifstream in(png, std::ios::binary);
    std::array<unsigned char, 8> magic{};
    in.read(reinterpret_cast<char*>(magic.data()), magic.size());
    EXPECT_EQ(magic, (std::array<unsigned char, 8>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
}

TEST(MapCommand, BadOptionsAndBadMapsAreErrors) {
    TempDir dir;
    const std::string png = (dir.Path() / "x.png").string();
    struct Case {
        std::string args;
        int exitCode;
        std::string expected;
    };
    const Case cases[] = {
        {"", 2, "--png FILE is required"},
        {"--png", 2, "option --png needs a value"},
        {"--png " + png + " --cell 0", 2, "--cell expects a number from 0.05 to 2, got '0'"},
        {"--png " + png + " --cell big", 2, "--cell expects a number"},
        {"--png " + png + " --zoom 2", 2, "unknown option '--zoom'"},
        {"--png " + png + " --map " + VYR_TEST_DATA_DIR + "/maps/bad_cell_size.json", 1,
         "bad_cell_size.json: /navigation/cellSize: expected a number from 0.05 to 2, got 5"},
        {"--png " + (dir.Path() / "missing" / "x.png").string(), 1, "cannot open for writing"},
    };
    for (const Case& c : cases) {
        const CommandRun run = Vyr(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << c.args << "\n" << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(png));
}
