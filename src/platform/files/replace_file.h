// Publishing a whole file at once: readers see the old file or the new one, never half of it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/files/status.h"

namespace platform {

/// Writes `text` to a new file of a unique name beside `file`, flushes it to the disk (so the
/// rename that follows never publishes a file a power loss could still take away) and renames it
/// over `file`. A device or a pipe in `file`'s place is written into instead (it is not a file
/// to replace); a folder there is a failure. A failure says why (the temporary file is removed
/// then).
Status ReplaceFile(const std::filesystem::path& file, const std::string& text);

}  // namespace platform
