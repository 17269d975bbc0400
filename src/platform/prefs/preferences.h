// Stored integer preferences by string key, kept in one small JSON file.
//
// The file lives at $XDG_CONFIG_HOME/vyr/preferences.json (or ~/.config/vyr/...). A missing key
// reads as the fallback (0 unless given). Entries that are not 32-bit integers are ignored with a
// warning. Keys are UTF-8 text; another key is kept for the run only.
//
// Several processes may use the file at once (two windows, a test run beside a game). A write
// takes an advisory lock ("<file>.lock"), reads the file as it is now, applies this process's own
// changes since its last write and replaces the file through a temporary file of a unique name
// (written, flushed to disk, renamed), so writers never lose each other's keys and a reader only
// ever sees a whole file.
//
// A damaged file (not a JSON object, over 1 MiB) is reported, kept aside and the preferences
// start from defaults; so is a file that cannot be read, once the first write would replace it.
// Kept copies are numbered "<file>.corrupt.1" to ".corrupt.<kKeptCopies>": a new one takes the
// first free number; when all are taken the oldest goes. A folder or pipe in the file's place is
// left where it is. Failed writes are reported with the system's reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/status.h"

namespace platform {

class Preferences {
  public:
    /// How many damaged files are kept beside the preferences file.
    static constexpr int kKeptCopies = 5;

    /// Preferences stored in `file` (its folder is created on the first write).
    explicit Preferences(std::filesystem::path file);
    /// The user's preferences file: $XDG_CONFIG_HOME/vyr/preferences.json or ~/.config/vyr/...
    static std::filesystem::path DefaultFile();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// Stores the value and writes the file; fails (after a warning saying the same) if writing
    /// failed or the key is not UTF-8, in which case the value is still kept for this run (and
    /// written with the next write that succeeds).
    Status SetInt(std::string_view key, std::int32_t value);
    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    const std::filesystem::path& File() const { return file_; }

  private:
    void Load();
    Status Save();

    std::filesystem::path file_;
    std::map<std::string, std::int32_t, std::less<>> values_;
    /// This process's changes not yet written: a value, or nullopt for a deleted key.
    std::map<std::string, std::optional<std::int32_t>, std::less<>> pending_;
};

}  // namespace platform
