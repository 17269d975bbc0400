/*
 * Hands each line first to the live captures and then, from the threshold up, to a spdlog logger
 * on stderr. A LogCapture adds its own address to the shared list when constructed and takes it
 * out when destroyed, so Log::Write can append to it directly.
 */
#include "platform/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace platform {

namespace {
// Matches run on several threads at once (vyr simulate --matches): every use of the state
// holds its lock.
struct LogState {
    std::mutex lock;
    LogLevel consoleLevel = LogLevel::Warning;
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> console;
};

LogState& State() {
    static LogState state;
    return state;
}

// Call with the lock held: it keeps two threads from both creating the logger, whose name spdlog
// accepts once, and it guards the single-threaded (_st) sink.
spdlog::logger& Console() {
    LogState& s = State();
    if (!s.console) {
        s.console = spdlog::stderr_color_st("vyr");
        s.console->set_pattern("[%l] %v");
        // Lets everything through, so consoleLevel is the one filter.
        s.console->set_level(spdlog::level::trace);
    }
    return *s.console;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    const std::lock_guard<std::mutex> hold(s.lock);
    for (LogCapture* c : s.captures) c->lines_.push_back(LogLine{level, std::string(text)});
    // With the threshold at Off (3) even an Error (2) stops here; a line written at level Off is
    // captured but not printed.
    if (level < s.consoleLevel || level == LogLevel::Off) return;
    switch (level) {
        case LogLevel::Information:
            // Passed as an argument, not as the format, so braces in the text print unchanged.
            Console().info("{}", text);
            break;
        case LogLevel::Warning:
            Console().warn("{}", text);
            break;
        case LogLevel::Error:
            Console().error("{}", text);
            break;
        case LogLevel::Off:
            break;
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::lock_guard<std::mutex> hold(State().lock);
    State().consoleLevel = level;
}
LogLevel Log::ConsoleLevel() {
    const std::lock_guard<std::mutex> hold(State().lock);
    return State().consoleLevel;
}

LogCapture::LogCapture() {
    const std::lock_guard<std::mutex> hold(State().lock);
    State().captures.push_back(this);
}
LogCapture::~LogCapture() {
    const std::lock_guard<std::mutex> hold(State().lock);
    std::erase(State().captures, this);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text == text; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace platform
