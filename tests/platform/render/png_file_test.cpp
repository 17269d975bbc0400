/*
 * Writes a tiny image to a PNG in the temp folder, reads it back and compares size and bytes, then
 * checks that unreachable paths and a short pixel buffer make the calls report failure.
 */
#include "platform/render/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

TEST(PngFile, RoundTripsPixelsAndReportsBadPaths) {
    RgbaImage image{3, 2, {}};
    // Four bytes a pixel give 24 distinct values, 0 to 230, so swapped channels, pixels or rows
    // would show in the comparison.
    for (int i = 0; i < 3 * 2 * 4; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i * 10));
    const std::string path = (std::filesystem::temp_directory_path() / "vyr_png_test.png").string();
    const Status written = WritePng(path, image);
    ASSERT_TRUE(written) << written.Message();
    EXPECT_EQ(written.Message(), "");
    RgbaImage back;
    const Status read = ReadPng(path, back);
    ASSERT_TRUE(read) << read.Message();
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);

    const Status unwritable = WritePng("/nonexistent-dir/x.png", image);
    EXPECT_FALSE(unwritable);
    EXPECT_NE(unwritable.Message().find("/nonexistent-dir/x.png"), std::string::npos)
        << unwritable.Message();
    const Status unreadable = ReadPng("/nonexistent-dir/x.png", back);
    EXPECT_FALSE(unreadable);
    EXPECT_NE(unreadable.Message().find("/nonexistent-dir/x.png"), std::string::npos)
        << unreadable.Message();
    // Leaves 23 bytes where 3 x 2 x 4 needs 24.
    image.pixels.pop_back();
    EXPECT_FALSE(WritePng(path, image)) << "buffer does not match the size";
}
