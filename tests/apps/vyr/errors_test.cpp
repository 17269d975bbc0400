// vyr's error stream: one writer for problems, progress and timing, none of it on stdout.
#include "errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Runs `write` and gives what it wrote to stderr; fails the test if anything went to stdout.
template <class Fn>
std::string ErrorsOf(Fn write) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    write();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    return errors;
}

}  // namespace

TEST(ErrorStream, PartsPrintAsAStreamPrintsThem) {
    // Options' range errors print their double bounds this way: "0.05", "2", "86400".
    EXPECT_EQ(ErrorsOf([] {
                  vyr_app::WriteError("vyr map: --cell expects a number from ", 0.05, " to ", 2.0,
                                      ", got '", std::string("9"), "'\n");
              }),
              "vyr map: --cell expects a number from 0.05 to 2, got '9'\n");
    EXPECT_EQ(ErrorsOf([] {
                  vyr_app::WriteError("from ", std::int64_t{-1}, " to ", 24 * 3600.0, " ",
                                      std::size_t{7}, "\n");
              }),
              "from -1 to 86400 7\n");
}

TEST(ErrorStream, FormattedLinesAndTextGoAsTheyAre) {
    EXPECT_EQ(ErrorsOf([] { vyr_app::WriteErrorFormat("simulate: %5.1f / %.1f s", 3.25, 60.0); }),
              "simulate:   3.2 / 60.0 s");
    EXPECT_EQ(ErrorsOf([] { vyr_app::WriteErrorText("no newline added"); }), "no newline added");
}
