// PNG files of 8-bit RGBA images (screenshots).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/status.h"

namespace platform {

struct RgbaImage {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, rows from the top.
    std::vector<std::uint8_t> pixels;
};

/// Writes the image; a failure's message names the file.
Status WritePng(const std::string& path, const RgbaImage& image);
/// Reads any 8-bit PNG as RGBA into `image`; a failure's message names the file.
Status ReadPng(const std::string& path, RgbaImage& image);

}  // namespace platform
