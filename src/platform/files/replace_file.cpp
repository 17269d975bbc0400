#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// A device or a pipe in the file's place (/dev/null, /dev/stdout, a FIFO) is written into:
// renaming over it would take the device away from every other program.
Status WriteInto(const fs::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Status::Failure("cannot open " + file.string() + ": " + SystemReason());
    std::string problem = WriteAll(fd, text, file.string());
    if (::close(fd) != 0 && problem.empty())
        problem = "cannot close " + file.string() + ": " + SystemReason();
    return problem.empty() ? Status::Success() : Status::Failure(std::move(problem));
}
}  // namespace

Status ReplaceFile(const fs::path& file, const std::string& text) {
    std::error_code statusError;
    const fs::file_status existing = fs::status(file, statusError);
    if (!statusError && fs::is_directory(existing))
        return Status::Failure("cannot replace " + file.string() + ": it is a folder");
    if (!statusError && fs::exists(existing) && !fs::is_regular_file(existing))
        return WriteInto(file, text);
    std::string temporary = file.string() + ".XXXXXX";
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
