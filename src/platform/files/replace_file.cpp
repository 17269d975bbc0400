#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::string SystemReason() {
    return std::error_code(errno, std::generic_category()).message();
}

// Writes the whole text into an open descriptor; the problem, or "".
std::string WriteAll(int fd, const std::string& text, const std::string& name) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return "cannot write " + name + ": " + (n < 0 ? SystemReason() : "no progress");
        }
        written += static_cast<std::size_t>(n);
    }
    return "";
}

// A device in the file's place (/dev/null, /dev/full, a terminal) is written into: renaming
// over it would take the device away from every other program. (A pipe is replaced, as any
// other file: opening one to write waits for a reader that may never come.)
Status WriteInto(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Status::Failure("cannot open " + file.string() + ": " + SystemReason());
    std::string problem = WriteAll(fd, text, file.string());
    if (::close(fd) != 0 && problem.empty())
        problem = "cannot close " + file.string() + ": " + SystemReason();
    return problem.empty() ? Status::Success() : Status::Failure(std::move(problem));
}
constexpr std::string_view kTemporaryMark = ".tmp-";

// "<file>.tmp-<pid>-XXXXXX": the writer's process id in the name lets a later writer tell the
// temporaries of writers that died mid-write (killed, a power loss) from those still writing.
std::string TemporaryPattern(const fs::path& file) {
    return file.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-XXXXXX";
}

// Removes the temporaries beside `file` whose writer no longer runs.
void RemoveLeftTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    fs::directory_iterator it(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec);
    // A folder of thousands of files is not ours to sweep in full on every write.
    for (int seen = 0; !ec && it != fs::directory_iterator() && seen < 4096;
         it.increment(ec), ++seen) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size()) continue;
        pid_t pid = 0;
        const auto [end, parsed] =
            std::from_chars(name.data() + prefix.size(), name.data() + dash, pid);
        if (parsed != std::errc() || end != name.data() + dash || pid <= 0) continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}
}  // namespace

Status ReplaceFile(const fs::path& file, const std::string& text) {
    std::error_code statusError;
    const fs::file_status existing = fs::status(file, statusError);
    if (!statusError && fs::is_directory(existing))
        return Status::Failure("cannot replace " + file.string() + ": it is a folder");
    if (!statusError && (fs::is_character_file(existing) || fs::is_block_file(existing)))
        return WriteInto(file, text);
    RemoveLeftTemporaries(file);
    std::string temporary = TemporaryPattern(file);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Status::Failure("cannot create a temporary file beside " + file.string() + ": " +
                               SystemReason());
    ::fchmod(fd, 0644);
    std::string problem = WriteAll(fd, text, temporary);
    if (problem.empty() && ::fsync(fd) != 0)
        problem = "cannot flush " + temporary + ": " + SystemReason();
    if (::close(fd) != 0 && problem.empty())
        problem = "cannot close " + temporary + ": " + SystemReason();
    std::error_code ec;
    if (problem.empty()) {
        fs::rename(temporary, file, ec);
        if (ec) problem = "cannot replace " + file.string() + ": " + ec.message();
    }
    if (problem.empty()) return Status::Success();
    fs::remove(temporary, ec);
    return Status::Failure(std::move(problem));
}

}  // namespace platform
