// The result of a load or a write that gives nothing else back: success, or a failure with its
// message (one line per problem, naming the file). Marked [[nodiscard]] so a caller cannot drop
// a failure on the floor by accident.
//
//   if (platform::Status s = WriteReplayFile(file, replay); !s) report(s.Message());
#pragma once

#include <string>
#include <utility>

namespace platform {

class [[nodiscard]] Status {
  public:
    /// Success.
    Status() = default;
    static Status Success() { return {}; }
    /// A failure saying `message`; an empty message still counts as a failure.
    static Status Failure(std::string message) { return Status(std::move(message), true); }
    /// Collected problems, one line each: success when there are none.
    static Status FromProblems(std::string problems) {
        const bool failed = !problems.empty();
        return Status(std::move(problems), failed);
    }

    bool IsOk() const { return !failed_; }
    explicit operator bool() const { return IsOk(); }
    /// What went wrong; empty on success.
    const std::string& Message() const { return message_; }

    /// Adds `other`'s problems to this one's (a failure stays a failure).
    Status& Add(const Status& other) {
        message_ += other.message_;
        failed_ = failed_ || other.failed_;
        return *this;
    }

  private:
    Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}

    std::string message_;
    bool failed_ = false;
};

}  // namespace platform
