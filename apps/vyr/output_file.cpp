/*
 * Tests whether an output path could be written and turns a refusal into a message and an exit
 * code. WritablePath gives the reason as text, with an empty string meaning yes; RefuseUnwritable
 * adds the option and the path, and CannotWriteOutput prints the whole line and yields the code.
 */
#include "output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "errors.h"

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
    // A bare name such as out.png has no parent path; the file would land in the current folder,
    // so that one is tested.
    if (folder.empty()) folder = ".";
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return folder.string() + " is not a folder";
    if (!fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    if (access(folder.c_str(), W_OK) != 0)
        return "cannot create the file in " + folder.string() + ": " + std::strerror(errno);
    return "";
}

int CannotWriteOutput(std::string_view command, std::string_view problem) {
    WriteError("vyr ", command, ": ", problem, "\n");
    return kCannotWriteOutput;
}

std::optional<int> RefuseUnwritable(std::string_view command, std::string_view option,
                                    const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::string why = WritablePath(path);
    if (why.empty()) return std::nullopt;
    return CannotWriteOutput(command, std::string(option) + " " + path + ": " + why);
}

}  // namespace vyr_app
