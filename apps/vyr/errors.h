// The error stream of vyr's commands: problems, progress lines and the wall-clock timing report.
// Everything meant for stderr goes through these few functions, so the stream has one writer
// (no mix of iostreams and stdio) and stdout keeps only the deterministic report.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace vyr_app {

/// Writes `text` to the error stream as it is (no newline added).
void WriteErrorText(std::string_view text);

/// Writes the parts one after the other, each as `std::ostream <<` prints it (numbers too).
template <class... Parts>
void WriteError(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    WriteErrorText(text.str());
}

/// Writes a printf-style line (progress and timing lines with fixed decimals).
[[gnu::format(printf, 1, 2)]] void WriteErrorFormat(const char* format, ...);

/// Whether the error stream is a terminal: progress then rewrites one line in place.
bool ErrorStreamIsTerminal();

}  // namespace vyr_app
