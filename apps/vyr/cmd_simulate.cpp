// vyr simulate: runs the world headless through the real loop and scheduler.
//
// Deterministic results go to stdout (two runs with the same options print the same text);
// progress and the wall-clock timing report go to stderr. The run is a pipeline: read the
// options, run the match (or a batch of seeds, or a replay), report.
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "batch_report.h"
#include "command.h"
#include "content/match/headless_match.h"
#include "content/match/match_batch.h"
#include "core/types/EnumNames.h"
#include "match_options.h"
#include "output_file.h"
#include "replay_options.h"

namespace vyr_app {
namespace {

using VYR::Content::HeadlessSettings;
using VYR::Content::HeroResult;
using VYR::Content::MatchResult;

constexpr const char* kLaneNames[] = {"Top", "Mid", "Bot"};

struct SimulateRun {
    HeadlessSettings settings;
    bool json = false;
    bool quiet = false;
    std::string record;                              ///< replay file to write; empty: none
    std::optional<VYR::Content::ReplayFile> replay;  ///< played, or being recorded
    std::string replayFile;                          ///< --replay's file; empty: none
    std::int64_t matches = 1;
    std::int64_t jobs = 1;
};

/// The options a simulated match is made of, all kept in its replay file.
const std::vector<std::string>& SimulateMatchNames() {
    static const std::vector<std::string> names =
        MatchOptionNames({"--seconds", "--bot", "--lane", "--fps"});
    return names;
}

void DeclareOptions(Options& opts) {
    opts.Value("--seconds N", "simulated seconds to run", "60");
    AddMatchOptions(opts);
    opts.Value("--bot KIND",
               "who plays the local hero: lane (walks a lane and back, through the gamepad stick) "
               "or none",
               "lane")
        .Value("--lane LANE", "the lane the bot walks: Top, Mid or Bot", "Mid")
        .Value("--fps F", "fixed frames per second of the headless loop", "60")
        .Value("--report FORMAT", "report format: text or json", "text")
        .Flag("--quiet", "no progress line and no timing line")
        .Value("--record FILE", "write a replay of the match (its options, seed and input) to FILE")
        .Value("--replay FILE",
               "run the match recorded in FILE (by vyr simulate --record) again; the file "
               "decides the match's options")
        .Value("--matches N", "run N matches, of seeds S, S+1, ..., and print a summary", "1")
        .Value("--jobs J", "threads the matches of --matches run on", "1");
}

/// The settings of the match `opts` describes; nullopt (after an error on stderr) on a bad value.
std::optional<HeadlessSettings> MatchSettings(const Options& opts) {
    const auto seconds = opts.Number("--seconds", 0, 24 * 3600);
    const auto fps = opts.Integer("--fps", 10, 1000);
    const auto bot = opts.Choice("--bot", {"lane", "none"});
    const auto lane = opts.Choice("--lane", {kLaneNames[0], kLaneNames[1], kLaneNames[2]});
    const auto choice = ReadMatchOptions(opts);
    if (!seconds || !fps || !bot || !lane || !choice) return std::nullopt;
    HeadlessSettings s;
    s.match = choice->match;
    s.seed = choice->seed;
    s.fps = *fps;
    s.frames = static_cast<long long>(*seconds * static_cast<double>(*fps) + 0.5);
    s.bot = *bot == "lane";
    s.lane = *lane == kLaneNames[0] ? 0 : *lane == kLaneNames[1] ? 1 : 2;
    return s;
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
    const auto report = opts.Choice("--report", {"text", "json"});
    const auto matches = opts.Integer("--matches", 1, 100000);
    const auto jobs = opts.Integer("--jobs", 1, 256);
    if (!report || !matches || !jobs) return std::nullopt;
    run.json = *report == "json";
    run.quiet = opts.Has("--quiet");
    run.matches = *matches;
    run.jobs = *jobs;
    run.record = opts.Get("--record");
    if (opts.Has("--record") && run.record.empty()) {
        std::cerr << "vyr simulate: --record needs a file name\n";
        return std::nullopt;
    }
    if (!run.record.empty() && run.matches > 1) {
        std::cerr << "vyr simulate: --record takes one match; it cannot be given with --matches\n";
        return std::nullopt;
    }
    if (!run.record.empty())
        if (std::string why = WritablePath(run.record); !why.empty()) {
            std::cerr << "vyr simulate: --record " << run.record << ": " << why << "\n";
            return std::nullopt;
        }
    std::optional<HeadlessSettings> settings;
    if (opts.Has("--replay")) {
        std::vector<std::string> refused = SimulateMatchNames();
        refused.insert(refused.end(), {"--record", "--matches", "--jobs"});
        run.replayFile = opts.Get("--replay");
        run.replay = LoadReplay(opts, {"simulate"}, refused);
        if (!run.replay) return std::nullopt;
        const auto replayArgs =
            ReplayArguments(opts, *run.replay, SimulateMatchNames(), {"--data"});
        if (!replayArgs) return std::nullopt;
        Options recorded("simulate");
        DeclareOptions(recorded);
        if (recorded.Parse(*replayArgs)) settings = MatchSettings(recorded);
        if (!settings) {
            std::cerr << "vyr simulate: cannot replay " << opts.Get("--replay")
                      << ": its options are not valid (above)\n";
            return std::nullopt;
        }
    } else {
        settings = MatchSettings(opts);
        if (settings && !run.record.empty())
            run.replay =
                VYR::Content::ReplayFile{"simulate", TakeOptions(opts, SimulateMatchNames()), {}};
    }
    if (!settings) return std::nullopt;
    run.settings = *settings;
    return run;
}

void PrintJsonHero(const HeroResult& h, bool local) {
    if (local)
        std::printf(
            "{\"name\": \"%s\", \"team\": \"%s\", \"level\": %d, \"gold\": %d, \"hitPoints\": %d, "
            "\"maxHitPoints\": %d, \"kills\": %d, \"deaths\": %d, \"position\": [%.2f, %.2f]}",
            h.name.c_str(), VYR::ToString(h.team).data(), h.level, h.gold, h.hitPoints,
            h.maxHitPoints, h.kills, h.deaths, h.position.x, h.position.y);
    else
        std::printf(
            "{\"object\": \"%s\", \"team\": \"%s\", \"level\": %d, \"gold\": %d, \"kills\": %d, "
            "\"deaths\": %d, \"assists\": %d, \"minionKills\": %d}",
            h.object.c_str(), VYR::ToString(h.team).data(), h.level, h.gold, h.kills, h.deaths,
            h.assists, h.minionKills);
}

void PrintReport(const MatchResult& r, const SimulateRun& run) {
    const HeadlessSettings& s = run.settings;
    const bool json = run.json;
    const bool draw = r.ended && r.winner == ::Team::NEUTRAL;
    if (json) {
        std::printf("{\"seed\": %" PRIu64 ", \"simulatedSeconds\": %.6f, \"frames\": %" PRIu64
                    ", \"fps\": %" PRId64 ", \"physicsSteps\": %" PRIu64
                    ", \"objects\": %zu, \"stateHash\": \"%016" PRIx64 "\"",
                    r.seed, r.simulatedSeconds, r.frameCount, s.fps, r.physicsSteps, r.objects,
                    r.stateHash);
        if (r.local) {
            std::printf(", \"localHero\": ");
            PrintJsonHero(*r.local, true);
        }
        std::printf(", \"aiHeroes\": [");
        const char* separator = "";
        for (const HeroResult& ai : r.ai) {
            std::printf("%s", separator);
            PrintJsonHero(ai, false);
            separator = ", ";
        }
        std::printf("]");
        if (r.botRoundTrips) std::printf(", \"botRoundTrips\": %d", *r.botRoundTrips);
        if (r.ended)
            std::printf(", \"gameEnded\": {\"winner\": \"%s\", \"draw\": %s, \"time\": %.3f}",
                        VYR::ToString(r.winner).data(), draw ? "true" : "false", r.endTime);
        std::printf("}\n");
        return;
    }
    std::printf("seed %" PRIu64 ": simulated %.3f s in %" PRIu64 " frames of 1/%" PRId64
                " s and %" PRIu64 " physics steps, %zu objects\n",
                r.seed, r.simulatedSeconds, r.frameCount, s.fps, r.physicsSteps, r.objects);
    if (const auto& h = r.local)
        std::printf(
            "local hero %s (%s): level %d, gold %d, hit points %d/%d, kills %d, deaths %d, at "
            "(%.2f, %.2f)\n",
            h->name.c_str(), VYR::ToString(h->team).data(), h->level, h->gold, h->hitPoints,
            h->maxHitPoints, h->kills, h->deaths, h->position.x, h->position.y);
    for (const HeroResult& ai : r.ai)
        std::printf(
            "AI hero %s (%s): level %d, gold %d, kills %d, deaths %d, assists %d, "
            "minion kills %d\n",
            ai.object.c_str(), VYR::ToString(ai.team).data(), ai.level, ai.gold, ai.kills,
            ai.deaths, ai.assists, ai.minionKills);
    if (r.botRoundTrips)
        std::printf("bot: %d round trips of the %s lane\n", *r.botRoundTrips, kLaneNames[s.lane]);
    if (draw)
        std::printf("game ended: draw (both nexuses fell) at %.3f s\n", r.endTime);
    else if (r.ended)
        std::printf("game ended: %s wins at %.3f s\n", VYR::ToString(r.winner).data(), r.endTime);
    std::printf("state hash %016" PRIx64 "\n", r.stateHash);
}

/// A full disk or a closed pipe must not pass for a written report.
bool ReportWritten() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vyr simulate: cannot write the report: %s\n", std::strerror(errno));
        return false;
    }
    return true;
}

int RunOne(SimulateRun& run) {
    platform::InputTape recorded;
    VYR::Content::MatchTape tape;
    if (!run.record.empty()) tape.record = &recorded;
    if (!run.replayFile.empty()) tape.replay = &run.replay->tape;
    const bool tty = isatty(fileno(stderr)) != 0;
    bool progressShown = false;
    VYR::Content::MatchProgress progress;
    if (!run.quiet)
        progress = [tty, &progressShown](double done, double total) {
            // Rewrite one line on a terminal; one line per report elsewhere (logs, CI).
            std::fprintf(stderr, tty ? "\rsimulate: %5.1f / %.1f s" : "simulate: %.1f / %.1f s\n",
                         done, total);
            progressShown = true;
        };
    const MatchResult result = RunMatch(run.settings, run.settings.seed, tape, progress);
    if (progressShown && tty) std::fprintf(stderr, "\n");
    if (!result.error.empty()) {
        if (!run.replayFile.empty() && result.started)
            std::cerr << "vyr simulate: cannot replay " << run.replayFile << ": " << result.error
                      << "\n";
        else
            std::cerr << "vyr simulate: " << result.error;
        return 1;
    }
    if (!run.record.empty()) {
        run.replay->tape = std::move(recorded);
        if (std::string problem = VYR::Content::WriteReplayFile(run.record, *run.replay);
            !problem.empty()) {
            std::cerr << "vyr simulate: " << problem << "\n";
            return 1;
        }
    }
    PrintReport(result, run);
    if (!ReportWritten()) return 1;
    if (!run.quiet) {
        if (!run.record.empty())
            std::fprintf(stderr, "replay: wrote %s (%zu inputs)\n", run.record.c_str(),
                         run.replay->tape.entries.size());
        std::fprintf(stderr, "timing: %.3f s wall, %.0fx real time\n", result.wallSeconds,
                     result.wallSeconds > 0 ? result.simulatedSeconds / result.wallSeconds : 0.0);
    }
    return 0;
}

int RunSimulate(const std::vector<std::string>& args) {
    int exit = 0;
    std::optional<SimulateRun> run = ReadRun(args, exit);
    if (!run) return exit;
    if (run->matches == 1) return RunOne(*run);
    VYR::Content::BatchProgress progress;
    if (!run->quiet)
        progress = [](std::size_t done, std::size_t count) {
            std::fprintf(stderr, "simulate: %zu / %zu matches\n", done, count);
        };
    const VYR::Content::BatchResult batch =
        RunBatch(run->settings, static_cast<std::size_t>(run->matches),
                 static_cast<unsigned>(run->jobs), progress);
    if (!batch.error.empty()) {
        std::cerr << "vyr simulate: " << batch.error;
        return 1;
    }
    PrintBatch(batch, run->json);
    if (!ReportWritten()) return 1;
    if (!run->quiet)
        std::fprintf(stderr, "timing: %.3f s wall for %zu matches on %" PRId64 " threads\n",
                     batch.wallSeconds, batch.matches.size(), run->jobs);
    return 0;
}

const RegisterCommand kSimulate({"simulate", "run a match headless and print a report",
                                 RunSimulate});

}  // namespace
}  // namespace vyr_app
