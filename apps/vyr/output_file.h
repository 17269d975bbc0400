// Output files: checked before long work whose result goes to a file, and one exit code for
// every output that cannot be written, whether that is found before the work or after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyr_app {

/// The exit code of a command whose output (a picture, a replay, the report) cannot be written;
/// bad options and values are 2.
inline constexpr int kCannotWriteOutput = 1;

/// Empty when `path` can be written (an existing writable file, or a new file in an existing
/// writable folder); otherwise why not, e.g. "the folder /tmp/no does not exist".
std::string WritablePath(const std::string& path);

/// Prints "vyr COMMAND: PROBLEM" on stderr and returns kCannotWriteOutput.
int CannotWriteOutput(std::string_view command, std::string_view problem);

/// Nothing when `path` is empty or can be written; otherwise prints
/// "vyr COMMAND: OPTION PATH: why" and gives kCannotWriteOutput.
std::optional<int> RefuseUnwritable(std::string_view command, std::string_view option,
                                    const std::string& path);

}  // namespace vyr_app
