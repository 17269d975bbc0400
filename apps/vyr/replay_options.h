// The options of a match as a replay file keeps them, for `vyr simulate` and `vyr play`: which
// options are taken down when recording, and how a replay gets them back.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "content/match/replay_file.h"
#include "options.h"

namespace vyr_app {

/// The options every match is made of (AddMatchOptions without --data, which names a folder of
/// this machine, not a choice of the match), then a command's own `more`.
std::vector<std::string> MatchOptionNames(std::initializer_list<const char*> more = {});

/// `names` with their values as `options` holds them (given or default; a flag: "1" or "0").
std::vector<std::pair<std::string, std::string>> TakeOptions(const Options& options,
                                                             const std::vector<std::string>& names);

/// Reads --replay's file for `options`' command, taking only files of `recorders`; prints the
/// error (naming the file) and returns nullopt on failure. Also refuses any of `names` given
/// beside --replay: the file decides them.
std::optional<VYR::Content::ReplayFile> LoadReplay(const Options& options,
                                                   const std::vector<std::string>& recorders,
                                                   const std::vector<std::string>& names);

/// The replay's options as command-line arguments, plus the ones of `keep` that `options` was
/// given (--data, report choices). An option of the file not in `names` is an error (printed)
/// in a file of `options`' own command, and passed over in a file of another command (whose
/// tape decides what those options decided: the frames, the bot's input).
std::optional<std::vector<std::string>> ReplayArguments(const Options& options,
                                                        const VYR::Content::ReplayFile& replay,
                                                        const std::vector<std::string>& names,
                                                        const std::vector<std::string>& keep);

}  // namespace vyr_app
