// The game log: information, warning and error lines.
//
// Lines go to the console (from a threshold level up) and to every LogCapture alive, whatever
// its level. Many behaviours are specified as log lines, so tests assert on captured lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Information = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text) { Write(LogLevel::Information, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Lowest level printed on the console (default: Warning, so chatty game lines stay quiet).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();
};

/// Records every line written while it is alive (nesting allowed).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// How many captured lines equal `text` exactly.
    int Count(std::string_view text) const;
    /// How many captured lines contain `fragment`.
    int CountContaining(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace platform
