// vyr simulate: runs the world headless through the real loop and scheduler.
//
// Deterministic results go to stdout (two runs with the same options print the same text);
// progress and the wall-clock timing report go to stderr. The run is a pipeline: read the
// options, start the match, run the frames, report.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "actors/hero/VYR_Hero_Actor.h"
#include "command.h"
#include "content/bots/lane_walker_bot.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "core/types/EnumNames.h"
#include "match_options.h"
#include "platform/scene/world.h"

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
    bool bot = true;
    std::size_t lane = 1;  // Top, Mid, Bot
    std::string laneName;
    bool quiet = false;
};

struct Simulation {
    platform::Ref<VYR_Hero_Actor> local;
    platform::Ref<VYR::Content::LaneWalkerBot> walker;
    std::vector<platform::Ref<VYR_Hero_Actor>> allies;  ///< the AI heroes of both teams
};

/// Returns the settings, or the exit code when there is nothing to run (help, bad options).
std::optional<SimulateSettings> ReadSettings(const std::vector<std::string>& args, int& exit) {
    Options opts("simulate");
    opts.Value("--seconds N", "simulated seconds to run", "60");
    AddMatchOptions(opts);
    opts.Value("--bot KIND",
               "who plays the local hero: lane (walks a lane up to the enemy's outer tower and "
               "back, through the gamepad stick) or none",
               "lane")
        .Value("--lane LANE", "the lane the bot walks: Top, Mid or Bot", "Mid")
        .Value("--fps F", "fixed frames per second of the headless loop", "60")
        .Value("--report FORMAT", "report format: text or json", "text")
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
    const auto bot = opts.Choice("--bot", {"lane", "none"});
    const auto lane = opts.Choice("--lane", {"Top", "Mid", "Bot"});
    const auto choice = ReadMatchOptions(opts);
    if (!seconds || !fps || !report || !bot || !lane || !choice) return std::nullopt;
    SimulateSettings s;
    s.choice = *choice;
    s.fps = *fps;
    s.frames = static_cast<long long>(*seconds * static_cast<double>(*fps) + 0.5);
    s.json = *report == "json";
    s.bot = *bot == "lane";
    s.lane = *lane == "Top" ? 0 : *lane == "Mid" ? 1 : 2;
    s.laneName = *lane;
    s.quiet = opts.Has("--quiet");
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
    if (s.bot) {
        auto& b = start.localHero->AddComponent<VYR::Content::LaneWalkerBot>();
        const VYR::Content::SharedAssets& assets = *VYR::Content::SharedAssets::Of(world);
        // It turns back a few steps outside the enemy's outer tower: alone, it would only be
        // shot down there, and the walk is what it is for.
        b.route = VYR::Content::LaneRoute(*assets.map, s.choice.match.team, s.lane,
                                          assets.towers.data->SightRadius + kBotTowerMargin);
        sim.walker = &b;
    }
    return sim;
}

double SimulatedSeconds(const SimulateSettings& s, long long frames) {
    // From the count: a sum of float frame times drifts (86400 s read 86400.005).
    return static_cast<double>(frames) / static_cast<double>(s.fps);
}

/// Runs every frame, or up to the end of the match (s.frames becomes the frames run); returns
/// the wall-clock seconds it took.
double RunFrames(platform::World& world, SimulateSettings& s) {
    const float frameDelta = 1.0f / static_cast<float>(s.fps);
    const double total = SimulatedSeconds(s, s.frames);
    const bool progress = !s.quiet && total >= 60;
    const bool tty = isatty(fileno(stderr)) != 0;
    const auto wallStart = std::chrono::steady_clock::now();
    long long nextReport = s.frames / 10;
    const VYR::Content::GameManager* manager = VYR::Content::GameManager::Of(world);
    for (long long f = 1; f <= s.frames; ++f) {
        world.Step(frameDelta);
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

void PrintReport(const platform::World& world, const SimulateSettings& s, const Simulation& sim) {
    const platform::Clock& clock = world.Time();
    const std::uint64_t hash = world.StateHash();
    const double seconds = SimulatedSeconds(s, s.frames);
    const VYR::Content::GameManager* manager = VYR::Content::GameManager::Of(world);
    const bool ended = manager && manager->HasEnded();
    const std::string winner = ended ? std::string(VYR::ToString(manager->Winner())) : "";
    const VYR_Hero_Actor* h = sim.local.Get();
    const glm::vec3 pos = h ? h->Transform().Position() : glm::vec3(0.0f);
    const std::string team = h ? std::string(VYR::ToString(h->Team())) : "";
    const auto* walker = sim.walker.Get();
    if (s.json) {
        std::printf("{\"seed\": %" PRIu64 ", \"simulatedSeconds\": %.6f, \"frames\": %" PRIu64
                    ", \"fps\": %" PRId64 ", \"physicsSteps\": %" PRIu64
                    ", \"objects\": %zu, \"stateHash\": \"%016" PRIx64 "\"",
                    s.choice.seed, seconds, clock.frameCount, s.fps, clock.physicsStepCount,
                    world.Objects().size(), hash);
        if (h)
            std::printf(
                ", \"localHero\": {\"name\": \"%s\", \"team\": \"%s\", \"level\": %d, \"gold\": "
                "%d, \"hitPoints\": %d, \"maxHitPoints\": %d, \"kills\": %d, \"deaths\": %d, "
                "\"position\": [%.2f, %.2f]}",
                h->ActorName().c_str(), team.c_str(), h->CurrentLevel(), h->CurrentGold(),
                h->HitPoint(), h->MaxHitPoint(), h->HeroKills(), h->Deaths(), pos.x, pos.z);
        std::printf(", \"aiHeroes\": [");
        const char* separator = "";
        for (const auto& ref : sim.allies) {
            const VYR_Hero_Actor* ai = ref.Get();
            if (!ai) continue;
            std::printf(
                "%s{\"object\": \"%s\", \"team\": \"%s\", \"level\": %d, \"gold\": %d, "
                "\"kills\": %d, \"deaths\": %d, \"assists\": %d, \"minionKills\": %d}",
                separator, ai->gameObject().Name().c_str(), VYR::ToString(ai->Team()).data(),
                ai->CurrentLevel(), ai->CurrentGold(), ai->HeroKills(), ai->Deaths(),
                ai->HeroAssists(), ai->MinionKills());
            separator = ", ";
        }
        std::printf("]");
        if (walker) std::printf(", \"botRoundTrips\": %d", walker->RoundTrips());
        if (ended)
            std::printf(", \"gameEnded\": {\"winner\": \"%s\", \"draw\": %s, \"time\": %.3f}",
                        winner.c_str(), manager->Winner() == ::Team::NEUTRAL ? "true" : "false",
                        manager->EndTime());
        std::printf("}\n");
        return;
    }
    std::printf("seed %" PRIu64 ": simulated %.3f s in %" PRIu64 " frames of 1/%" PRId64
                " s and %" PRIu64 " physics steps, %zu objects\n",
                s.choice.seed, seconds, clock.frameCount, s.fps, clock.physicsStepCount,
                world.Objects().size());
    if (h)
        std::printf(
            "local hero %s (%s): level %d, gold %d, hit points %d/%d, kills %d, deaths %d, at "
            "(%.2f, %.2f)\n",
            h->ActorName().c_str(), team.c_str(), h->CurrentLevel(), h->CurrentGold(),
            h->HitPoint(), h->MaxHitPoint(), h->HeroKills(), h->Deaths(), pos.x, pos.z);
    for (const auto& ref : sim.allies)
        if (const VYR_Hero_Actor* ai = ref.Get())
            std::printf(
                "AI hero %s (%s): level %d, gold %d, kills %d, deaths %d, assists %d, "
                "minion kills %d\n",
                ai->gameObject().Name().c_str(), VYR::ToString(ai->Team()).data(),
                ai->CurrentLevel(), ai->CurrentGold(), ai->HeroKills(), ai->Deaths(),
                ai->HeroAssists(), ai->MinionKills());
    if (walker)
        std::printf("bot: %d round trips of the %s lane\n", walker->RoundTrips(),
                    s.laneName.c_str());
    if (ended && manager->Winner() == ::Team::NEUTRAL)
        std::printf("game ended: draw (both nexuses fell) at %.3f s\n", manager->EndTime());
    else if (ended)
        std::printf("game ended: %s wins at %.3f s\n", winner.c_str(), manager->EndTime());
    std::printf("state hash %016" PRIx64 "\n", hash);
}

int RunSimulate(const std::vector<std::string>& args) {
    int exit = 0;
    std::optional<SimulateSettings> settings = ReadSettings(args, exit);
    if (!settings) return exit;
    platform::World world(platform::WorldOptions{settings->choice.seed});
    const std::optional<Simulation> sim = Start(world, *settings);
    if (!sim) return 1;
    const double wall = RunFrames(world, *settings);
    PrintReport(world, *settings, *sim);
    // A full disk or a closed pipe must not pass for a written report.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vyr simulate: cannot write the report: %s\n", std::strerror(errno));
        return 1;
    }
    if (!settings->quiet) {
        const double seconds = SimulatedSeconds(*settings, settings->frames);
        std::fprintf(stderr, "timing: %.3f s wall, %.0fx real time\n", wall,
                     wall > 0 ? seconds / wall : 0.0);
    }
    return 0;
}

const RegisterCommand kSimulate({"simulate", "run a match headless and print a report",
                                 RunSimulate});

}  // namespace
}  // namespace vyr_app
