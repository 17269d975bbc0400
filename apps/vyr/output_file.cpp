/*
 * Tells whether a path can be written by looking at status and permissions, without opening or
 * creating anything; the answer holds for the moment of the call, so the later write can still
 * fail.
 */
#include "output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vyr_app {

std::string WritablePath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return "is a folder";
        if (access(path.c_str(), W_OK) != 0)
            return std::string("cannot write the file: ") + std::strerror(errno);
        return "";
    }
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "out.json" has an empty parent path and means the current folder.
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (access(folder.c_str(), W_OK) != 0)
        return "cannot create the file in " + folder.string() + ": " + std::strerror(errno);
    return "";
}

}  // namespace vyr_app
