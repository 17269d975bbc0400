#include "platform/prefs/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/files/replace_file.h"
#include "platform/log/log.h"

namespace platform {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    Load();
}

// A variable that is set but empty counts as unset. With neither variable usable the file is
// relative to the working directory.
fs::path Preferences::DefaultFile() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return fs::path(xdg) / "vyr" / "preferences.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / "vyr" / "preferences.json";
    return fs::path("vyr-preferences.json");
}

namespace {

// Preferences are a few dozen integers; a larger file is not ours (or is damaged).
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
std::string SystemReason() {
    return std::error_code(errno, std::generic_category()).message();
}

// JSON text must be UTF-8: a key that is not cannot be written (dump would throw).
bool IsStorableKey(std::string_view key) {
    try {
        (void)nlohmann::json(key).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool IsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<std::int32_t>::min() &&
           i <= std::numeric_limits<std::int32_t>::max();
}

enum class FileState { Missing, Valid, Damaged, Unreadable, NotAFile };

struct FileRead {
    FileState state = FileState::Missing;
    nlohmann::json doc;  ///< the object, when Valid
    std::string reason;  ///< why, when Unreadable
};

FileRead ReadFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, because a missing file may set ec as well and is not an error here.
    if (status.type() == fs::file_type::not_found) return {};
    if (ec) return {FileState::Unreadable, {}, ec.message()};
    // Checked before opening: open on a pipe would wait for a writer.
    if (!fs::is_regular_file(status)) return {FileState::NotAFile, {}, {}};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {FileState::Unreadable, {}, SystemReason()};
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before close, which may change errno.
            FileRead failed{FileState::Unreadable, {}, SystemReason()};
            ::close(fd);
            return failed;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Stops at the first chunk past the limit, so a huge file is never read whole into memory.
        if (text.size() > kMaxFileBytes) break;
    }
    ::close(fd);
    if (text.size() > kMaxFileBytes) return {FileState::Damaged, {}, {}};
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // An empty file does not parse either, so it counts as damaged and not as missing.
    if (doc.is_discarded() || !doc.is_object()) return {FileState::Damaged, {}, {}};
    return {FileState::Valid, std::move(doc), {}};
}

// Holds the advisory lock of the preferences file while it lives. Without a lock (a folder that
// cannot hold one) writes still go ahead: they fail or succeed on their own.
class FileLock {
  public:
    // The lock sits on a file of its own because the preferences file is replaced by renaming: a
    // lock on that would stay with the old file while others lock the new one. Two FileLocks on
    // one path block each other even within a process, so never nest them.
    explicit FileLock(const fs::path& file)
        : fd_(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FileLock() {
        // Closing the descriptor also releases the lock. The lock file itself stays for the next
        // writer.
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

// Moves a damaged or unreadable file to the first free numbered copy (the oldest copy goes when
// all are taken) and says where it went.
std::string KeepAside(const fs::path& file) {
    const auto copy = [&](int n) {
        return fs::path(file.string() + ".corrupt." + std::to_string(n));
    };
    std::error_code ec;
    int slot = 0;
    // symlink_status does not follow links, so a dangling link also counts as a taken number.
    for (int n = 1; n <= Preferences::kKeptCopies && slot == 0; ++n)
        if (!fs::exists(fs::symlink_status(copy(n), ec))) slot = n;
    if (slot == 0) {
        fs::remove(copy(1), ec);
        // Goes upwards so that each copy moves into a number just vacated: 1 is removed, 2 becomes
        // 1, and so on to 5 becoming 4, which frees 5 for the new copy.
        for (int n = 2; n <= Preferences::kKeptCopies; ++n) fs::rename(copy(n), copy(n - 1), ec);
        slot = Preferences::kKeptCopies;
    }
    fs::rename(file, copy(slot), ec);
    if (ec) return "could not keep it aside (" + ec.message() + ")";
    return "kept as " + copy(slot).string();
}

// Not just a message: building it moves the file away through KeepAside, so call it once and under
// the lock.
std::string DamagedWarning(const fs::path& file) {
    return "preferences: " + file.string() + " is not a JSON object of integers; " +
           KeepAside(file);
}

}  // namespace

void Preferences::Load() {
    FileRead read = ReadFile(file_);
    switch (read.state) {
        case FileState::Missing:  // first run
            return;
        case FileState::NotAFile:  // a folder or a pipe: leave it where it is
            Log::Warning("preferences: " + file_.string() + " is not a file; using defaults");
            return;
        case FileState::Unreadable:
            Log::Warning("preferences: cannot read " + file_.string() + ": " + read.reason +
                         "; using defaults (it is kept aside before the first write)");
            return;
        case FileState::Damaged: {
            // Another process may have replaced it with a sound file since it was read: only
            // a file still damaged under the lock is moved aside.
            FileLock lock(file_);
            read = ReadFile(file_);
            if (read.state == FileState::Damaged)
                Log::Warning(DamagedWarning(file_) + ", using defaults");
            // The second read may also find the file gone, for instance moved aside by another
            // process; defaults then apply.
            if (read.state != FileState::Valid) return;
            break;
        }
        case FileState::Valid:
            break;
    }
    for (const auto& [key, value] : read.doc.items()) {
        if (IsInt32(value)) {
            values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else {
            // The key is dumped as JSON so that quotes and control characters in it appear escaped
            // in the log.
            Log::Warning("preferences: " + file_.string() + ": key " + nlohmann::json(key).dump() +
                         " is not a 32-bit integer; ignored");
        }
    }
}

Status Preferences::Save() {
    std::error_code ec;
    fs::create_directories(file_.parent_path().empty() ? fs::path(".") : file_.parent_path(), ec);
    FileLock lock(file_);
    // What is on disk now, with other processes' writes since this one loaded.
    FileRead current = ReadFile(file_);
    std::map<std::string, std::int32_t, std::less<>> merged;
    switch (current.state) {
        case FileState::Valid:
            for (const auto& [key, value] : current.doc.items())
                if (IsInt32(value))
                    merged[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
            break;
        case FileState::Damaged:
            Log::Warning(DamagedWarning(file_));
            merged = values_;
            break;
        case FileState::Unreadable:
            Log::Warning("preferences: cannot read " + file_.string() + " (" + current.reason +
                         "); " + KeepAside(file_));
            merged = values_;
            break;
        case FileState::Missing:
        case FileState::NotAFile:
            merged = values_;
            break;
    }
    for (const auto& [key, value] : pending_) {
        if (value)
            merged[key] = *value;
        else
            merged.erase(key);
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : merged)
        if (IsStorableKey(key)) doc[key] = value;
    const std::string text = doc.dump(2) + "\n";
    // A file the loader would refuse as damaged must not be written: the next start would set
    // every preference aside.
    if (text.size() > kMaxFileBytes) {
        Status refused =
            Status::Failure("preferences: not written: " + file_.string() + " would grow to " +
                            std::to_string(text.size()) + " bytes, above the " +
                            std::to_string(kMaxFileBytes) + " a preferences file may have");
        Log::Warning(refused.Message());
        return refused;
    }
    if (const Status written = ReplaceFile(file_, text); !written) {
        Status failed = Status::Failure("preferences: " + written.Message());
        Log::Warning(failed.Message());
        return failed;
    }
    // Keys kept for this run only stay readable.
    for (const auto& [key, value] : values_)
        if (!IsStorableKey(key)) merged.emplace(key, value);
    values_ = std::move(merged);
    pending_.clear();
    return Status::Success();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

Status Preferences::SetInt(std::string_view key, std::int32_t value) {
    values_[std::string(key)] = value;
    if (!IsStorableKey(key)) {
        Status failed =
            Status::Failure("preferences: a key that is not UTF-8 text is kept for this run only");
        Log::Warning(failed.Message());
        return failed;
    }
    pending_[std::string(key)] = value;
    return Save();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    pending_[std::string(key)] = std::nullopt;
    return Save().IsOk();
}

}  // namespace platform
