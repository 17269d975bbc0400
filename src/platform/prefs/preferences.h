// Stored integer preferences by string key, kept in one small JSON file.
//
// The file lives at $XDG_CONFIG_HOME/vyr/preferences.json (or ~/.config/vyr/...). Every write
// replaces the file atomically (temporary file + rename), so a crash never leaves half a file.
// A missing key reads as the fallback (0 unless given). A corrupt file (not a JSON object, or
// over 1 MiB) is reported as a warning, kept aside as "<file>.corrupt", and the preferences start
// from defaults; so do an unreadable file and a folder or pipe in its place (left where they are).
// Entries that are not 32-bit integers are ignored with a warning. Keys are UTF-8 text; another
// key is kept for the run only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
  public:
    /// Preferences stored in `file` (its folder is created on the first write).
    explicit Preferences(std::filesystem::path file);
    /// The user's preferences file: $XDG_CONFIG_HOME/vyr/preferences.json or ~/.config/vyr/...
    static std::filesystem::path DefaultFile();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// Stores the value and writes the file; returns false (after a warning) if writing failed
    /// or the key is not UTF-8, in which case the value is still kept for this run.
    bool SetInt(std::string_view key, std::int32_t value);
    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    const std::filesystem::path& File() const { return file_; }

  private:
    void Load();
    bool Save() const;

    std::filesystem::path file_;
    std::map<std::string, std::int32_t, std::less<>> values_;
};

}  // namespace platform
