// vyr play's options are read and checked before the window opens: bad values and outputs that
// could not be kept stop the command with their message and exit code.
#include "play_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;

// Gives argument lists to ReadPlayRun and checks the three ways it can end: refused with a message
// and a nonzero exit code, help printed with exit code 0, or a filled set of choices. No window is
// needed for any of them. The refused cases compare the whole of stderr, so an extra, missing or
// reordered line fails, and changing a message means changing its case here.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    int exit;
    const char* errors;
};

class PlayOptionsRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(PlayOptionsRefused, StopsWithTheMessageAndExitCode) {
    const RefusedCase& c = GetParam();
    testing::internal::CaptureStderr();
    // No case expects -1, so a refusal that forgets to set the exit code fails.
    int exit = -1;
    const std::optional<vyr_app::PlayRun> run = vyr_app::ReadPlayRun(c.args, exit);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.errors);
    EXPECT_FALSE(run.has_value());
    EXPECT_EQ(exit, c.exit);
}

// Exit code 2 goes with options that are wrong in themselves or together; 1 goes with a
// well-formed option whose folder does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayOptionsRefused,
    testing::Values(
        RefusedCase{"bad_view",
                    {"--view", "side"},
                    2,
                    "vyr play: --view expects one of follow monster mid overview, got 'side'\n"},
        // Every bad value is reported, not only the first.
        RefusedCase{"every_bad_value",
                    {"--width", "1", "--fps", "-1"},
                    2,
                    "vyr play: --width expects a whole number from 64 to 16384, got '1'\n"
                    "vyr play: --fps expects a whole number from 0 to 1000, got '-1'\n"},
        RefusedCase{"sensitivity_out_of_range",
                    {"--camera-sensitivity", "11"},
                    2,
                    "vyr play: --camera-sensitivity expects a whole number from 0 to 10, got "
                    "'11'\n"},
        RefusedCase{"screenshot_without_frames",
                    {"--screenshot", "/tmp/x.png"},
                    2,
                    "vyr play: --screenshot needs --frames N (the screenshot is of the last "
                    "frame)\n"},
        RefusedCase{"unwritable_record",
                    {"--record", "/no/such/folder/r.vyrreplay"},
                    1,
                    "vyr play: --record /no/such/folder/r.vyrreplay: the folder /no/such/folder "
                    "does not exist\n"},
        RefusedCase{"record_beside_replay",
                    {"--replay", "r.vyrreplay", "--record", "s.vyrreplay"},
                    2,
                    "vyr play: --record cannot be given with --replay: the replay file holds the "
                    "match's options\n"}),
    vyr_test::CaseName<RefusedCase>);

TEST(PlayOptions, HelpIsNothingToRun) {
    testing::internal::CaptureStdout();
    int exit = -1;
    EXPECT_FALSE(vyr_app::ReadPlayRun({"--help"}, exit).has_value());
    // Help goes to stdout, unlike the refusals, and finding one option name in it is enough, so
    // its wording can change freely.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--camera-mode"), std::string::npos);
    EXPECT_EQ(exit, 0);
}

TEST(PlayOptions, ReadsTheRunsChoices) {
    int exit = -1;
    // The view is written with a capital although the refusal message lists it in lower case, so
    // this also checks that case does not matter.
    const auto run = vyr_app::ReadPlayRun(
        {"--view", "Overview", "--camera-mode", "offset", "--camera-sensitivity", "3", "--frames",
         "5", "--width", "800", "--sparring", "--no-hud"},
        exit);
    // An assertion that stops the test, because the lines below dereference the optional.
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->view, vyr_app::PlayView::Overview);
    EXPECT_EQ(run->cameraMode, VYR::Camera::CameraType::FixedOffset);
    EXPECT_EQ(run->cameraSensitivity, 3);
    EXPECT_EQ(run->frames, 5);
    EXPECT_EQ(run->width, 800);
    // Height is not among the arguments, so 720 is the default and giving only the width leaves it
    // alone.
    EXPECT_EQ(run->height, 720);
    EXPECT_TRUE(run->sparring);
    EXPECT_TRUE(run->noHud);
    EXPECT_FALSE(run->replay.has_value());

    // Without the camera options the stored settings stay as they are.
    const auto plain = vyr_app::ReadPlayRun({}, exit);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->view, vyr_app::PlayView::Follow);
    // An empty optional tells "not given" apart from a chosen value, which a plain default could
    // not do.
    EXPECT_FALSE(plain->cameraMode.has_value());
    EXPECT_FALSE(plain->cameraSensitivity.has_value());
    EXPECT_FALSE(plain->noHud) << "the HUD is drawn unless asked";
}

}  // namespace
