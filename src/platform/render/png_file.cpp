/*
 * Moves 8-bit RGBA images between memory and PNG files through libpng's simplified png_image
 * interface. Writing checks the image before touching the disk, while reading has libpng convert
 * whatever the file holds to RGBA. Both turn libpng's or the C library's error text into a Status
 * prefixed with the path.
 */
#include "platform/render/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

Status WritePng(const std::string& path, const RgbaImage& image) {
    // A negative size wraps to a huge value here, which is harmless because the sign tests below
    // reject it.
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        return Status::Failure(path +
                               ": image is empty or its pixel buffer does not match its size");
    }
    // Opened only after the checks, since "wb" truncates: a rejected image leaves an existing file
    // intact.
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return Status::Failure(path + ": cannot open for writing: " + std::strerror(errno));
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool ok =
        png_image_write_to_stdio(&png, file.get(), 0, image.pixels.data(), 0, nullptr) != 0;
    const Status written =
        ok ? Status::Success() : Status::Failure(path + ": cannot write PNG: " + png.message);
    png_image_free(&png);
    // Buffered bytes may fail to reach the disk only now, and FileCloser drops the result of
    // fclose.
    if (ok && std::fflush(file.get()) != 0)
        return Status::Failure(path + ": cannot write: " + std::strerror(errno));
    return written;
}

Status ReadPng(const std::string& path, RgbaImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return Status::Failure(path + ": cannot read PNG: " + png.message);
    // Must precede PNG_IMAGE_SIZE, which computes the buffer size from this format.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        Status failed = Status::Failure(path + ": cannot decode PNG: " + png.message);
        png_image_free(&png);
        // A failed decode may leave partial rows, so the caller gets an empty image instead.
        image = {};
        return failed;
    }
    return Status::Success();
}

}  // namespace platform
