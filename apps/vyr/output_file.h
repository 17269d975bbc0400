// Checks made before long work whose result goes to a file.
#pragma once

#include <string>

namespace vyr_app {

/// Empty when `path` can be written (an existing writable file, or a new file in an existing
/// writable folder); otherwise why not, e.g. "the folder /tmp/no does not exist".
std::string WritablePath(const std::string& path);

}  // namespace vyr_app
