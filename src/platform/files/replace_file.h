// Publishing a whole file at once: readers see the old file or the new one, never half of it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/files/status.h"

namespace platform {

/// Writes `text` to a new file of a unique name beside `file`, flushes it to the disk (so the
/// rename that follows never publishes a file a power loss could still take away) and renames it
/// over `file`. A device in `file`'s place (/dev/null, /dev/full) is written into instead: it is
/// not a file to replace; a folder there is a failure. The temporary's name carries the writer's
/// process id ("<file>.tmp-<pid>-XXXXXX"), and each write removes the temporaries of writers
/// that no longer run (killed mid-write), so none are left behind for good. A failure says why (the
/// temporary file is removed then).
Status ReplaceFile(const std::filesystem::path& file, const std::string& text);

}  // namespace platform
