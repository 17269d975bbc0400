// PNG files of 8-bit RGBA images (screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RgbaImage {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, rows from the top.
    std::vector<std::uint8_t> pixels;
};

/// Writes the image; false with a message naming the file in `error` on failure.
bool WritePng(const std::string& path, const RgbaImage& image, std::string& error);
/// Reads any 8-bit PNG as RGBA; false with a message naming the file in `error` on failure.
bool ReadPng(const std::string& path, RgbaImage& image, std::string& error);

}  // namespace platform
