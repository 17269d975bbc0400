// vyr simulate: runs the world headless through the real loop and scheduler.
//
// Deterministic results go to stdout (two runs with the same options print the same text);
// progress and the wall-clock timing report go to stderr. The run is a pipeline: read the
// options, run the match (or a batch of seeds, or a replay), report.
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "batch_jsonl.h"
#include "black_box.h"
#include "command.h"
#include "content/report/timeline_chart.h"
#include "core/types/EnumNames.h"
#include "errors.h"
#include "match_options.h"
#include "output_file.h"
#include "replay_options.h"
#include "simulate_batch.h"
#include "simulate_match.h"
#include "simulate_report.h"
#include "simulate_timing.h"

namespace vyr_app {
namespace {

// A name's position is the lane number MatchSettings stores, so reordering this array changes the
// lane a name selects.
constexpr const char* kLaneNames[] = {"Top", "Mid", "Bot"};

struct SimulateRun {
    SimulateSettings settings;
    bool json = false;
    bool quiet = false;
    std::string record;                              ///< replay file to write; empty: none
    std::optional<VYR::Content::ReplayFile> replay;  ///< played, or being recorded
    std::string replayFile;                          ///< --replay's file; empty: none
    std::string timeline;                            ///< PNG path, empty for none
    std::int64_t matches = 1;
    std::int64_t jobs = 1;
    bool alternateTeams = false;
    std::string jsonl;  ///< one JSON line per match, written as each ends; empty: none
    /// The match's options as a replay holds them: what the crash black box writes.
    VYR::Content::ReplayFile crashHeader;
    /// --seed-range's first seed (it sets the batch's seeds and count); none without it.
    std::optional<std::uint64_t> firstSeed;
};

/// The options a simulated match is made of, all kept in its replay file.
const std::vector<std::string>& SimulateMatchNames() {
    // Built once, on the first call. The same list names what may not be given beside --replay,
    // what is rebuilt from a replay file and what is saved into one, so an option that changes the
    // match but is left out here would be lost from recordings.
    static const std::vector<std::string> names =
        MatchOptionNames({"--seconds", "--bot", "--lane", "--fps", "--invulnerable-towers"});
    return names;
}

void DeclareOptions(Options& opts) {
    opts.Value("--seconds N", "simulated seconds to run", "60");
    AddMatchOptions(opts);
    opts.Value("--bot KIND",
               "who plays the local hero: lane (walks a lane up to the enemy's outer tower and "
               "back, through the gamepad stick), ai (plays like an AI hero, through the stick and "
               "the ability bar) or none",
               "lane")
        .Value("--lane LANE", "the lane the bot plays: Top, Mid or Bot", "Mid")
        .Value("--fps F", "fixed frames per second of the headless loop", "60")
        .Value("--report FORMAT", "report format: text or json", "text")
        .Value("--timeline FILE.png",
               "also draw the match over time (gold, experience, towers, kills) into a PNG", "")
        .Flag("--invulnerable-towers",
              "test aid: towers and nexuses get a billion hit points, so the match never ends "
              "(long runs for memory and speed)")
        .Flag("--quiet", "no progress line and no timing line")
        .Value("--crash-at SECONDS",
               "testing the crash black box: an assertion fails after this much simulated time, "
               "and the match so far is written as a replay into the state folder")
        .Value("--record FILE", "write a replay of the match (its options, seed and input) to FILE")
        .Value("--replay FILE",
               "run the match recorded in FILE (by vyr simulate --record) again; the file "
               "decides the match's options")
        .Value("--matches N", "run N matches, of seeds S, S+1, ..., and print a summary", "1")
        .Value("--seed-range A:B",
               "run the matches of seeds A to B (both included; in place of --seed and "
               "--matches): one shard of a sweep cut over machines")
        .Value("--jobs J", "threads the matches of --matches run on", "1")
        .Value("--jsonl FILE",
               "also write each match's report as one JSON line to FILE as the match ends "
               "(vyr batch-summary merges such files)")
        .Flag("--alternate-teams",
              "with --matches: the matches of even seeds put the local player on the other "
              "team, so the bot's edge over (or lag behind) the AI heroes falls on both sides "
              "alike");
}

/// The settings of the match `opts` describes; nullopt (after an error on stderr) on a bad value.
std::optional<SimulateSettings> MatchSettings(const Options& opts) {
    const auto seconds = opts.Number("--seconds", 0, 24 * 3600);
    const auto fps = opts.Integer("--fps", 10, 1000);
    const auto bot = opts.Choice("--bot", {"lane", "ai", "none"});
    const auto lane = opts.Choice("--lane", {kLaneNames[0], kLaneNames[1], kLaneNames[2]});
    const auto choice = ReadMatchOptions(opts);
    if (!seconds || !fps || !bot || !lane || !choice) return std::nullopt;
    SimulateSettings s;
    s.choice = *choice;
    s.fps = *fps;
    s.frames = static_cast<long long>(*seconds * static_cast<double>(*fps) + 0.5);
    s.bot = *bot == "lane" ? SimulateSettings::Bot::Lane
            : *bot == "ai" ? SimulateSettings::Bot::AI
                           : SimulateSettings::Bot::None;
    s.lane = *lane == kLaneNames[0] ? 0 : *lane == kLaneNames[1] ? 1 : 2;
    s.laneName = *lane;
    s.invulnerableTowers = opts.Has("--invulnerable-towers");
    if (opts.Has("--crash-at")) {
        const auto crashAt = opts.Number("--crash-at", 0, 24 * 3600);
        if (!crashAt) return std::nullopt;
        s.crashAt = *crashAt;
    }
    return s;
}

/// "A:B" as its first and last seed (A <= B, at most 100000 seeds); nullopt after an error.
std::optional<std::pair<std::uint64_t, std::uint64_t>> SeedRange(const std::string& text) {
    const std::size_t colon = text.find(':');
    const std::optional<std::int64_t> first =
        colon == std::string::npos ? std::nullopt : ParseInteger(text.substr(0, colon));
    const std::optional<std::int64_t> last =
        colon == std::string::npos ? std::nullopt : ParseInteger(text.substr(colon + 1));
    if (!first || !last || *first < 0 || *last < *first || *last - *first >= 100000) {
        WriteError(
            "vyr simulate: --seed-range expects A:B, whole numbers from 0 with A <= B and at "
            "most 100000 seeds, got '",
            text, "'\n");
        return std::nullopt;
    }
    return std::pair{static_cast<std::uint64_t>(*first), static_cast<std::uint64_t>(*last)};
}

/// The run's outputs and batch choices; false after an error (a bad value, a conflict).
bool ReadOutputs(const Options& opts, SimulateRun& run) {
    const auto report = opts.Choice("--report", {"text", "json"});
    const auto matches = opts.Integer("--matches", 1, 100000);
    const auto jobs = opts.Integer("--jobs", 1, 256);
    if (!report || !matches || !jobs) return false;
    run.json = *report == "json";
    run.quiet = opts.Has("--quiet");
    run.matches = *matches;
    run.jobs = *jobs;
    run.alternateTeams = opts.Has("--alternate-teams");
    run.record = opts.Get("--record");
    run.timeline = opts.Get("--timeline");
    run.jsonl = opts.Get("--jsonl");
    if (opts.Has("--seed-range")) {
        if (opts.Has("--seed") || opts.Has("--matches")) {
            WriteError(
                "vyr simulate: --seed-range names the seeds; it cannot be given with --seed or "
                "--matches\n");
            return false;
        }
        const std::optional<std::pair<std::uint64_t, std::uint64_t>> range =
            SeedRange(opts.Get("--seed-range"));
        if (!range) return false;
        run.firstSeed = range->first;
        run.matches = static_cast<std::int64_t>(range->second - range->first + 1);
    }
    if (!run.timeline.empty() && run.matches > 1) {
        WriteError(
            "vyr simulate: --timeline draws one match; it cannot be given with "
            "--matches\n");
        return false;
    }
    if (opts.Has("--record") && run.record.empty()) {
        WriteError("vyr simulate: --record needs a file name\n");
        return false;
    }
    if (!run.record.empty() && run.matches > 1) {
        WriteError("vyr simulate: --record takes one match; it cannot be given with --matches\n");
        return false;
    }
    return true;
}

/// The settings recorded in --replay's file (loaded into `run.replay`); nullopt after an error.
std::optional<SimulateSettings> ReplaySettings(const Options& opts, SimulateRun& run) {
    std::vector<std::string> refused = SimulateMatchNames();
    refused.insert(refused.end(), {"--record", "--matches", "--jobs", "--alternate-teams"});
    run.replayFile = opts.Get("--replay");
    run.replay = LoadReplay(opts, {"simulate"}, refused);
    if (!run.replay) return std::nullopt;
    const auto replayArgs = ReplayArguments(opts, *run.replay, SimulateMatchNames(), {"--data"});
    if (!replayArgs) return std::nullopt;
    Options recorded("simulate");
    DeclareOptions(recorded);
    std::optional<SimulateSettings> settings;
    if (recorded.ParseRecorded(*replayArgs)) settings = MatchSettings(recorded);
    if (!settings)
        WriteError("vyr simulate: cannot replay ", opts.Get("--replay"),
                   ": its options are not valid (above)\n");
    return settings;
}

/// The match's settings: from the replay file, or from the command line (starting the
/// recording's file when --record is given).
std::optional<SimulateSettings> ReadSettings(const Options& opts, SimulateRun& run) {
    if (opts.Has("--replay")) return ReplaySettings(opts, run);
    std::optional<SimulateSettings> settings = MatchSettings(opts);
    run.crashHeader =
        VYR::Content::ReplayFile{"simulate", TakeOptions(opts, SimulateMatchNames()), {}};
    if (settings && !run.record.empty()) run.replay = run.crashHeader;
    return settings;
}

/// Returns the run, or the exit code when there is nothing to run (help, bad options).
std::optional<SimulateRun> ReadRun(const std::vector<std::string>& args, int& exit) {
    Options opts("simulate");
    DeclareOptions(opts);
    exit = 2;
    if (!opts.Parse(args)) return std::nullopt;
    if (opts.HelpShown()) {
        exit = 0;
        return std::nullopt;
    }
    SimulateRun run;
    if (!ReadOutputs(opts, run)) return std::nullopt;
    // Refuse an unwritable picture or replay before the match runs, not after.
    for (const auto& [option, path] :
         {std::pair{"--timeline", run.timeline}, {"--record", run.record}, {"--jsonl", run.jsonl}})
        if (const auto refused = RefuseUnwritable("simulate", option, path)) {
            exit = *refused;
            return std::nullopt;
        }
    const std::optional<SimulateSettings> settings = ReadSettings(opts, run);
    if (!settings) return std::nullopt;
    run.settings = *settings;
    if (run.firstSeed) run.settings.choice.seed = *run.firstSeed;
    // Every seed of the batch must be one --seed takes, so any match of it can be run alone.
    if (run.settings.choice.seed >
        static_cast<std::uint64_t>(INT64_MAX) - static_cast<std::uint64_t>(run.matches - 1)) {
        WriteError("vyr simulate: --matches ", run.matches, " from seed ", run.settings.choice.seed,
                   " would pass the largest seed, ", INT64_MAX, "\n");
        return std::nullopt;
    }
    // The timeline samples once a simulated second: a 2-hour match is 7200 small samples.
    run.settings.timelineSeconds = run.timeline.empty() ? 0.0 : 1.0;
    run.settings.stepTiming = !run.quiet;
    return run;
}

// Rounds to whole seconds before splitting into minutes and seconds, so 59.6 becomes 60 and prints
// as 1:00, not 0:60. Seed 7 with a draw at 754.6 s gives "SEED 7 - DRAW AT 12:35".
std::string TimelineTitle(const MatchResult& r) {
    const long s = std::lround(r.matchTime);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%ld:%02ld", s / 60, s % 60);
    std::string title = "SEED " + std::to_string(r.seed) + " - ";
    switch (r.outcome) {
        case MatchOutcome::Won:
            return title + std::string(VYR::ToString(r.winner)) + " WINS AT " + clock;
        case MatchOutcome::Draw:
            return title + "DRAW AT " + clock;
        case MatchOutcome::Unfinished:
            break;
    }
    return title + "UNFINISHED AFTER " + clock;
}

/// A full disk or a closed pipe must not pass for a written report.
bool ReportWritten() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    CannotWriteOutput("simulate", std::string("cannot write the report: ") + std::strerror(errno));
    return false;
}

int RunOne(SimulateRun& run) {
    platform::InputTape recorded;
    MatchTape tape;
    if (!run.replayFile.empty()) {
        tape.replay = &run.replay->tape;
    } else {
        // Always taped: a crash then leaves the match so far as a replay (the black box).
        tape.record = &recorded;
        tape.watch = [&run](const platform::InputTapeDeck* deck) {
            BlackBox::Watch(deck, run.crashHeader);
        };
    }
    const bool tty = ErrorStreamIsTerminal();
    bool progressShown = false;
    MatchProgress progress;
    if (!run.quiet)
        progress = [tty, &progressShown](double done, double total) {
            // Rewrite one line on a terminal; one line per report elsewhere (logs, CI).
            WriteErrorFormat(tty ? "\rsimulate: %5.1f / %.1f s" : "simulate: %.1f / %.1f s\n", done,
                             total);
            progressShown = true;
        };
    const SimulatedMatch match = RunMatch(run.settings, tape, progress);
    if (progressShown && tty) WriteErrorFormat("\n");
    if (!match.error.empty()) {
        if (!run.replayFile.empty() && match.started)
            WriteError("vyr simulate: cannot replay ", run.replayFile, ": ", match.error, "\n");
        else
            WriteError("vyr simulate: ", match.error);
        return 1;
    }
    // The report first: a replay that cannot be written (a full disk) fails the run but never
    // takes the match's report with it.
    if (run.json)
        PrintJsonReport(stdout, match.result);
    else
        PrintTextReport(stdout, match.result);
    if (!ReportWritten()) return kCannotWriteOutput;
    MatchReportLines lines(run.jsonl);
    lines.Add(match.result);
    if (const std::optional<int> failed = lines.Finish()) return *failed;
    if (!run.record.empty()) {
        run.replay->tape = std::move(recorded);
        if (const platform::Status written = VYR::Content::WriteReplayFile(run.record, *run.replay);
            !written)
            return CannotWriteOutput("simulate", written.Message());
    }
    if (!run.timeline.empty()) {
        VYR::Content::TimelineChart chart;
        chart.title = TimelineTitle(match.result);
        chart.samples = match.samples;
        chart.marks = match.marks;
        if (const platform::Status written = VYR::Content::WriteTimelinePng(run.timeline, chart);
            !written)
            return CannotWriteOutput("simulate", "cannot write the timeline: " + written.Message());
    }
    if (!run.quiet) {
        if (!run.record.empty())
            WriteErrorFormat("replay: wrote %s (%zu inputs)\n", run.record.c_str(),
                             run.replay->tape.entries.size());
        PrintStepTiming(match.timing, match.result.simulatedSeconds);
    }
    return 0;
}

int RunSimulate(const std::vector<std::string>& args) {
    int exit = 0;
    std::optional<SimulateRun> run = ReadRun(args, exit);
    if (!run) return exit;
    if (run->matches == 1) return RunOne(*run);
    BatchProgress progress;
    if (!run->quiet)
        progress = [](std::size_t done, std::size_t count) {
            WriteErrorFormat("simulate: %zu / %zu matches\n", done, count);
        };
    const BatchPlan plan{static_cast<std::size_t>(run->matches), static_cast<unsigned>(run->jobs),
                         run->alternateTeams};
    MatchReportLines lines(run->jsonl);
    const BatchResult batch = RunBatch(run->settings, plan, progress,
                                       [&lines](const MatchResult& match) { lines.Add(match); });
    if (!batch.error.empty()) {
        WriteError("vyr simulate: ", batch.error);
        return 1;
    }
    PrintBatch(batch, run->json);
    if (!ReportWritten()) return kCannotWriteOutput;
    if (const std::optional<int> failed = lines.Finish()) return *failed;
    if (!run->quiet)
        WriteErrorFormat("timing: %.3f s wall for %zu matches on %" PRId64
                         " threads (the matches' own times add up to %.3f s: a speed-up of %.2f)\n",
                         batch.wallSeconds, batch.matches.size(), run->jobs, batch.matchSeconds,
                         batch.wallSeconds > 0 ? batch.matchSeconds / batch.wallSeconds : 0.0);
    return 0;
}

// The constructor adds the command to Commands() during static initialization, so main needs no
// mention of it. No other code refers to this object, so the file has to be linked into the
// executable directly; a linker may drop such a file from a static library.
const RegisterCommand kSimulate({"simulate", "run a match headless and print a report",
                                 RunSimulate});

}  // namespace
}  // namespace vyr_app
