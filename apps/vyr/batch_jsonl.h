// Match reports as JSON lines: `vyr simulate --jsonl FILE` writes one report per line as each
// match ends, and `vyr batch-summary` reads such files back (shards of one sweep run on several
// machines) to summarise them as one batch.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/status.h"
#include "simulate_report.h"

namespace vyr_app {

/// Appends the matches of `file`'s lines to `matches` (what a batch summary reads of each: seed,
/// frames, state hash, outcome, winner, match time and the heroes). A line that is no report
/// fails naming file, line and field; empty lines are skipped.
platform::Status ReadMatchLines(const std::filesystem::path& file,
                                std::vector<MatchResult>& matches);

/// The --jsonl file: one report line per match, flushed as each match ends, so a sweep cut
/// short keeps the matches it finished.
class MatchReportLines {
  public:
    /// Opens (truncates) `path`; an empty path writes nothing.
    explicit MatchReportLines(const std::string& path);
    MatchReportLines(const MatchReportLines&) = delete;
    MatchReportLines& operator=(const MatchReportLines&) = delete;
    ~MatchReportLines();
    void Add(const MatchResult& match);
    /// Closes the file; the exit code, after the error, when a line could not be written.
    std::optional<int> Finish();

  private:
    std::string path_;
    std::FILE* file_;
    std::string problem_;
};

}  // namespace vyr_app
