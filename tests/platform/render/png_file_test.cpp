/*
 * Writes a small image to the temporary directory and expects the same size and bytes back, then
 * checks that failed calls return false and name the path in the error.
 */
#include "platform/render/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

TEST(PngFile, RoundTripsPixelsAndReportsBadPaths) {
    RgbaImage image{3, 2, {}};
    // The 24 bytes run from 0 to 230 without a repeat, so swapped channels or rows would show.
    for (int i = 0; i < 3 * 2 * 4; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i * 10));
    const std::string path = (std::filesystem::temp_directory_path() / "vyr_png_test.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, image, error)) << error;
    RgbaImage back;
    ASSERT_TRUE(ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);

    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", image, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    EXPECT_FALSE(ReadPng("/nonexistent-dir/x.png", back, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    // Leaves 23 bytes where 3 * 2 * 4 = 24 are needed.
    image.pixels.pop_back();
    EXPECT_FALSE(WritePng(path, image, error)) << "buffer does not match the size";
}
