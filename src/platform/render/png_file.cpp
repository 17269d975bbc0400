/*
 * Saves and loads RGBA images through libpng's simplified API, where one `png_image` struct
 * carries size, format, state and error text. Failure is a false result plus a message; success
 * leaves `error` untouched.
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

bool WritePng(const std::string& path, const RgbaImage& image, std::string& error) {
    // The cast comes first so that the product is computed in size_t, not int.
    const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != expected) {
        error = path + ": image is empty or its pixel buffer does not match its size";
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": cannot open for writing: " + std::strerror(errno);
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool ok =
        png_image_write_to_stdio(&png, file.get(), 0, image.pixels.data(), 0, nullptr) != 0;
    if (!ok) error = path + ": cannot write PNG: " + png.message;
    png_image_free(&png);
    // The closer discards the result of fclose, so errors still pending in the stdio buffer must
    // be forced out and reported here.
    if (ok && std::fflush(file.get()) != 0) {
        error = path + ": cannot write: " + std::strerror(errno);
        return false;
    }
    return ok;
}

bool ReadPng(const std::string& path, RgbaImage& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = path + ": cannot read PNG: " + png.message;
        return false;
    }
    // Begin stored the file's own format; replacing it before finish makes libpng convert to RGBA.
    // PNG_IMAGE_SIZE also depends on it, giving width * height * 4 bytes.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        error = path + ": cannot decode PNG: " + png.message;
        png_image_free(&png);
        // Drops the partly decoded picture. When the header itself cannot be read, the caller's
        // image is left as it was.
        image = {};
        return false;
    }
    return true;
}

}  // namespace platform
