// vyr simulate: runs the world headless through the real loop and scheduler.
//
// Deterministic results go to stdout (two runs with the same options print the same text);
// progress and the wall-clock timing report go to stderr. The run is a pipeline: read the
// options, start the match, run the frames, report.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "command.h"
#include "content/bots/ai_bot.h"
#include "content/bots/lane_walker_bot.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "content/report/timeline_chart.h"
#include "core/types/EnumNames.h"
#include "match_options.h"
#include "output_file.h"
#include "platform/scene/world.h"
#include "simulate_report.h"
#include "simulate_timing.h"

namespace vyr_app {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;
/// How far outside an enemy tower's sensing volume the lane bot turns back, world units.
constexpr float kBotTowerMargin = 3.0f;

struct SimulateSettings {
    MatchChoice choice;
    std::int64_t fps = 60;
    long long frames = 0;  // whole frames of 1/fps seconds
    bool json = false;
    enum class Bot { None, Lane, AI } bot = Bot::Lane;
    std::size_t lane = 1;  // Top, Mid, Bot
    std::string laneName;
    bool quiet = false;
    std::string timeline;  ///< PNG path, empty for none
    bool invulnerableTowers = false;
};

struct Simulation {
    platform::Ref<VYR_Hero_Actor> local;
    platform::Ref<VYR::Content::LaneWalkerBot> walker;
    platform::Ref<VYR::Content::AIBot> aiBot;
    std::vector<platform::Ref<VYR_Hero_Actor>> allies;  ///< the AI heroes of both teams
};

/// Returns the settings, or the exit code when there is nothing to run (help, bad options).
std::optional<SimulateSettings> ReadSettings(const std::vector<std::string>& args, int& exit) {
    Options opts("simulate");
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
        .Flag("--quiet", "no progress line and no timing line");
    exit = 2;
    if (!opts.Parse(args)) return std::nullopt;
    if (opts.HelpShown()) {
        exit = 0;
        return std::nullopt;
    }
    const auto seconds = opts.Number("--seconds", 0, 24 * 3600);
    const auto fps = opts.Integer("--fps", 10, 1000);
    const auto report = opts.Choice("--report", {"text", "json"});
    const auto bot = opts.Choice("--bot", {"lane", "ai", "none"});
    const auto lane = opts.Choice("--lane", {"Top", "Mid", "Bot"});
    const auto choice = ReadMatchOptions(opts);
    if (!seconds || !fps || !report || !bot || !lane || !choice) return std::nullopt;
    SimulateSettings s;
    s.choice = *choice;
    s.fps = *fps;
    s.frames = static_cast<long long>(*seconds * static_cast<double>(*fps) + 0.5);
    s.json = *report == "json";
    s.bot = *bot == "lane" ? SimulateSettings::Bot::Lane
            : *bot == "ai" ? SimulateSettings::Bot::AI
                           : SimulateSettings::Bot::None;
    s.lane = *lane == "Top" ? 0 : *lane == "Mid" ? 1 : 2;
    s.laneName = *lane;
    s.quiet = opts.Has("--quiet");
    s.timeline = opts.Get("--timeline");
    s.invulnerableTowers = opts.Has("--invulnerable-towers");
    // Refuse an unwritable picture before the match runs, not after.
    if (!s.timeline.empty())
        if (const std::string why = WritablePath(s.timeline); !why.empty()) {
            std::cerr << "vyr simulate: --timeline " << s.timeline << ": " << why << "\n";
            return std::nullopt;
        }
    return s;
}

std::optional<Simulation> Start(platform::World& world, const SimulateSettings& s) {
    const VYR::Content::MatchStart start = VYR::Content::StartMatch(world, s.choice.match);
    if (!start.localHero) {
        std::cerr << "vyr simulate: cannot start the match:\n" << start.error;
        return std::nullopt;
    }
    Simulation sim;
    sim.local = platform::Ref<VYR_Hero_Actor>(start.localHero->GetComponent<VYR_Hero_Actor>());
    for (platform::GameObject* ally : start.allies)
        sim.allies.emplace_back(ally->GetComponent<VYR_Hero_Actor>());
    if (s.bot == SimulateSettings::Bot::Lane) {
        auto& b = start.localHero->AddComponent<VYR::Content::LaneWalkerBot>();
        const VYR::Content::SharedAssets& assets = *VYR::Content::SharedAssets::Of(world);
        // It turns back a few steps outside the enemy's outer tower: alone, it would only be
        // shot down there, and the walk is what it is for.
        b.route = VYR::Content::LaneRoute(*assets.map, s.choice.match.team, s.lane,
                                          assets.towers.data->SightRadius + kBotTowerMargin);
        sim.walker = &b;
    }
    if (s.bot == SimulateSettings::Bot::AI)
        sim.aiBot = &VYR::Content::AddAIBotWithBar(world, *start.localHero, s.choice.match.hero,
                                                   static_cast<VYR::Tower::TowerLane>(s.lane));
    return sim;
}

/// The towers and nexuses stand as long as any run could last: at a few hundred damage a hit, a
/// billion hit points outlast days of simulated time, and nothing else about them changes.
void HoldTowersUp(platform::World& world) {
    constexpr std::int32_t kHitPoints = 1'000'000'000;
    for (VYR::Actors::Tower::VYR_Tower_Actor* tower :
         world.FindComponents<VYR::Actors::Tower::VYR_Tower_Actor>()) {
        tower->SetMaxHitPoint(kHitPoints);
        tower->SetHitPoint(kHitPoints);
    }
}

double SimulatedSeconds(const SimulateSettings& s, long long frames) {
    return static_cast<double>(frames) / static_cast<double>(s.fps);
}

/// Runs every frame, or up to the end of the match (s.frames becomes the frames run); returns
/// the wall-clock seconds it took.
double RunFrames(platform::World& world, SimulateSettings& s,
                 VYR::Content::MatchObserver& observer) {
    const float frameDelta = 1.0f / static_cast<float>(s.fps);
    const double total = SimulatedSeconds(s, s.frames);
    const bool progress = !s.quiet && total >= 60;
    const bool tty = isatty(fileno(stderr)) != 0;
    const auto wallStart = std::chrono::steady_clock::now();
    long long nextReport = s.frames / 10;
    const VYR::Content::GameManager* manager = VYR::Content::GameManager::Of(world);
    for (long long f = 1; f <= s.frames; ++f) {
        world.Step(frameDelta);
        // The spawners create the towers in their Start, in the first frame.
        if (f == 1 && s.invulnerableTowers) HoldTowersUp(world);
        observer.Observe(world);
        // The match is over: nothing after the end is part of it.
        if (manager && manager->HasEnded()) {
            s.frames = f;
            break;
        }
        if (progress && f == nextReport) {
            // Rewrite one line on a terminal; one line per report elsewhere (logs, CI).
            std::fprintf(stderr, tty ? "\rsimulate: %5.1f / %.1f s" : "simulate: %.1f / %.1f s\n",
                         SimulatedSeconds(s, f), total);
            nextReport += s.frames / 10;
        }
    }
    if (progress && tty) std::fprintf(stderr, "\n");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

MatchResult Collect(const platform::World& world, const SimulateSettings& s, const Simulation& sim,
                    const VYR::Content::MatchObserver& observer) {
    RunFacts run;
    run.seed = s.choice.seed;
    run.fps = s.fps;
    run.frames = s.frames;
    if (const auto* walker = sim.walker.Get()) {
        run.botRoundTrips = walker->RoundTrips();
        run.botLane = s.laneName;
    }
    if (const auto* bot = sim.aiBot.Get()) {
        run.aiBot = BotTouches{bot->Touches(), bot->CastTouches(), bot->LevelUps()};
        run.botLane = s.laneName;
    }
    return CollectMatchResult(world, run, sim.local, sim.allies, observer);
}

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

int RunSimulate(const std::vector<std::string>& args) {
    int exit = 0;
    std::optional<SimulateSettings> settings = ReadSettings(args, exit);
    if (!settings) return exit;
    platform::World world(platform::WorldOptions{settings->choice.seed});
    world.SetStepTiming(!settings->quiet);
    const std::optional<Simulation> sim = Start(world, *settings);
    if (!sim) return 1;
    std::vector<platform::Ref<VYR_Hero_Actor>> heroes = sim->allies;
    heroes.insert(heroes.begin(), sim->local);
    // The timeline samples once a simulated second: a 2-hour match is 7200 small samples.
    VYR::Content::MatchObserver observer(std::move(heroes), settings->timeline.empty() ? 0.0 : 1.0);
    const double wall = RunFrames(world, *settings, observer);
    observer.Finish(world);
    const MatchResult result = Collect(world, *settings, *sim, observer);
    if (settings->json)
        PrintJsonReport(stdout, result);
    else
        PrintTextReport(stdout, result);
    // A full disk or a closed pipe must not pass for a written report.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vyr simulate: cannot write the report: %s\n", std::strerror(errno));
        return 1;
    }
    if (!settings->timeline.empty()) {
        VYR::Content::TimelineChart chart;
        chart.title = TimelineTitle(result);
        chart.samples = observer.Samples();
        chart.marks = observer.Marks();
        if (const std::string error = VYR::Content::WriteTimelinePng(settings->timeline, chart);
            !error.empty()) {
            std::fprintf(stderr, "vyr simulate: cannot write the timeline: %s\n", error.c_str());
            return 1;
        }
    }
    if (!settings->quiet)
        PrintStepTiming(stderr, ReadStepTiming(world, wall),
                        SimulatedSeconds(*settings, settings->frames));
    return 0;
}

const RegisterCommand kSimulate({"simulate", "run a match headless and print a report",
                                 RunSimulate});

}  // namespace
}  // namespace vyr_app
