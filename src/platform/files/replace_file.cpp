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
}  // namespace

Status ReplaceFile(const fs::path& file, const std::string& text) {
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Status::Failure("cannot create a temporary file beside " + file.string() + ": " +
                               SystemReason());
    std::string problem;
    ::fchmod(fd, 0644);
    std::size_t written = 0;
    while (written < text.size() && problem.empty()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            problem = "cannot write " + temporary + ": " + (n < 0 ? SystemReason() : "no progress");
        else
            written += static_cast<std::size_t>(n);
    }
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
