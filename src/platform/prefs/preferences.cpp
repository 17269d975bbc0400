#include "platform/prefs/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/log/log.h"

namespace platform {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    Load();
}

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

}  // namespace

void Preferences::Load() {
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (status.type() == fs::file_type::not_found) return;  // first run
    if (ec) {
        Log::Warning("preferences: cannot read " + file_.string() + ": " + ec.message() +
                     "; using defaults");
        return;
    }
    if (!fs::is_regular_file(status)) {  // a folder or a pipe: leave it where it is
        Log::Warning("preferences: " + file_.string() + " is not a file; using defaults");
        return;
    }
    const std::uintmax_t size = fs::file_size(file_, ec);
    std::string text;
    if (!ec && size <= kMaxFileBytes) {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream buffer;
        if (in) buffer << in.rdbuf();
        if (!in || in.bad()) {
            Log::Warning("preferences: cannot read " + file_.string() + "; using defaults");
            return;
        }
        text = buffer.str();
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (ec || size > kMaxFileBytes || doc.is_discarded() || !doc.is_object()) {
        const fs::path aside = file_.string() + ".corrupt";
        fs::rename(file_, aside, ec);
        Log::Warning(
            "preferences: " + file_.string() + " is not a JSON object of integers; " +
            (ec ? "could not move it aside (" + ec.message() + ")" : "kept as " + aside.string()) +
            ", using defaults");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (IsInt32(value)) {
            values_[key] = static_cast<std::int32_t>(value.get<std::int64_t>());
        } else {
            Log::Warning("preferences: " + file_.string() + ": key \"" + key +
                         "\" is not a 32-bit integer; ignored");
        }
    }
}

namespace {
// Writes the whole text and flushes it to the disk, so the rename that follows never publishes a
// file whose contents a power loss could still take away.
bool WriteAndSync(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace

bool Preferences::Save() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        if (IsStorableKey(key)) doc[key] = value;
    std::error_code ec;
    fs::create_directories(file_.parent_path().empty() ? fs::path(".") : file_.parent_path(), ec);
    const fs::path tmp = file_.string() + ".tmp";
    if (!WriteAndSync(tmp, doc.dump(2) + "\n")) {
        Log::Warning("preferences: cannot write " + tmp.string());
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        Log::Warning("preferences: cannot replace " + file_.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Preferences::SetInt(std::string_view key, std::int32_t value) {
    values_[std::string(key)] = value;
    if (!IsStorableKey(key)) {
        Log::Warning("preferences: a key that is not UTF-8 text is kept for this run only");
        return false;
    }
    return Save();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return Save();
}

}  // namespace platform
