// Replay files: the options of a match, the seed among them, and the device input that entered
// its world, step by step (see platform/replay/input_tape.h). Given the same data and build, the
// options and the tape make the same match again.
//
// A small line-based text file (docs/replays.md): a magic line with the format version, the
// recording command, the options as command-line pairs, the frame deltas, the input entries and
// an end line that counts them, so a file cut short anywhere is told from a whole one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/status.h"
#include "platform/replay/input_tape.h"

namespace VYR::Content {

inline constexpr std::string_view kReplayMagic = "vyr-replay";
inline constexpr int kReplayVersion = 1;

struct ReplayFile {
    /// The command that recorded it: "simulate" or "play".
    std::string recorder;
    /// The match's options as given on that command's line, e.g. {"--seed", "7"}, in order.
    std::vector<std::pair<std::string, std::string>> options;
    platform::InputTape tape;
    bool operator==(const ReplayFile&) const = default;
};

/// The file's text.
std::string FormatReplay(const ReplayFile& replay);
/// Reads `text` into `out`; a failure says what is wrong, naming the line and the field, e.g.
/// "line 4: 'frames' expects a whole number, got 'x'".
platform::Status ParseReplay(std::string_view text, ReplayFile& out);

/// Writes the file whole or not at all (a temporary file renamed over it). A failure says
/// "cannot write FILE: why".
platform::Status WriteReplayFile(const std::filesystem::path& file, const ReplayFile& replay);
/// A failure says "FILE: what is wrong" (missing, unreadable, not a replay, another version,
/// truncated, a bad line).
platform::Status ReadReplayFile(const std::filesystem::path& file, ReplayFile& out);

}  // namespace VYR::Content
