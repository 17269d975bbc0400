// vyr batch-summary: the summary of one batch from the JSON lines of its shards, so a sweep run
// on several machines (`vyr simulate --seed-range A:B --jsonl FILE` on each) reads as one
// `vyr simulate --matches` run.
#include <algorithm>

#include "batch_jsonl.h"
#include "command.h"
#include "errors.h"
#include "options.h"
#include "output_file.h"
#include "simulate_batch.h"

namespace vyr_app {
namespace {

int RunBatchSummary(const std::vector<std::string>& args) {
    Options opts("batch-summary");
    opts.Value("--report FORMAT", "report format: text or json", "text")
        .Rest("FILE...", "the --jsonl files of the batch's shards, in any order");
    if (!opts.Parse(args)) return 2;
    if (opts.HelpShown()) return 0;
    const auto report = opts.Choice("--report", {"text", "json"});
    if (!report) return 2;
    if (opts.RestValues().empty()) {
        WriteError("vyr batch-summary: name at least one file (see 'vyr batch-summary --help')\n");
        return 2;
    }
    BatchResult batch;
    platform::Status read;
    for (const std::string& file : opts.RestValues()) read.Add(ReadMatchLines(file, batch.matches));
    if (!read) {
        WriteError("vyr batch-summary: ", read.Message());
        return 1;
    }
    std::stable_sort(batch.matches.begin(), batch.matches.end(),
                     [](const MatchResult& a, const MatchResult& b) { return a.seed < b.seed; });
    // A seed twice is a shard given twice (or overlapping ranges): its matches would count twice.
    const auto twice = std::adjacent_find(
        batch.matches.begin(), batch.matches.end(),
        [](const MatchResult& a, const MatchResult& b) { return a.seed == b.seed; });
    if (twice != batch.matches.end()) {
        WriteError("vyr batch-summary: seed ", twice->seed,
                   " is in the files twice (a shard given twice, or ranges that overlap)\n");
        return 1;
    }
    PrintBatch(batch, *report == "json");
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return CannotWriteOutput("batch-summary", "cannot write the summary");
    return 0;
}

const RegisterCommand kBatchSummary{
    Command{"batch-summary", "merge the --jsonl files of a batch's shards into its summary",
            RunBatchSummary}};

}  // namespace
}  // namespace vyr_app
