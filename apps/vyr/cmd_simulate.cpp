// vyr simulate: runs the world headless through the real loop and scheduler.
//
// Deterministic results go to stdout (two runs with the same options print the same text);
// progress and the wall-clock timing report go to stderr.
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <iostream>

#include "actors/hero/VYR_Hero_Actor.h"
#include "command.h"
#include "content/bots/lane_walker_bot.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "core/types/EnumNames.h"
#include "options.h"
#include "platform/scene/world.h"

namespace {

int RunSimulate(const std::vector<std::string>& args) {
    vyr_app::Options opts(
        "simulate",
        "[--seconds N] [--seed S] [--hero Adae|Jelina] [--team HEAVEN|HELL] [--fps F] "
        "[--report text|json]");
    opts.Value("--seconds", "simulated seconds to run", "60")
        .Value("--seed", "seed of the world's random source", "1")
        .Value("--hero", "the local player's hero: Adae or Jelina", "Adae")
        .Value("--team", "the local player's team: HEAVEN or HELL", "HEAVEN")
        .Value("--bot",
               "who plays the local hero: lane (walks a lane and back, through the gamepad stick) "
               "or none",
               "lane")
        .Value("--lane", "the lane the bot walks: Top, Mid or Bot", "Mid")
        .Value("--data", "folder of the game's data files", VYR_DATA_DIR)
        .Value("--fps", "fixed frames per second of the headless loop", "60")
        .Value("--report", "report format: text or json", "text")
        .Flag("--quiet", "no progress line");
    if (!opts.Parse(args)) return 2;
    if (opts.HelpShown()) return 0;
    const auto seconds = opts.Number("--seconds", 0, 24 * 3600);
    const auto seed = opts.Integer("--seed", 0, INT64_MAX);
    const auto fps = opts.Integer("--fps", 10, 1000);
    const auto report = opts.Choice("--report", {"text", "json"});
    const auto hero = opts.Choice("--hero", {"Adae", "Jelina"});
    const auto team = opts.Choice("--team", {"HEAVEN", "HELL"});
    const auto bot = opts.Choice("--bot", {"lane", "none"});
    const auto lane = opts.Choice("--lane", {"Top", "Mid", "Bot"});
    if (!seconds || !seed || !fps || !report || !hero || !team || !bot || !lane) return 2;

    platform::World world(platform::WorldOptions{static_cast<std::uint64_t>(*seed)});
    VYR::Content::MatchOptions match;
    match.dataRoot = opts.Has("--data") ? std::filesystem::path(opts.Get("--data"))
                                        : VYR::Content::ResolveDataRoot(VYR_DATA_DIR);
    match.hero = *hero == "Jelina" ? Heroes::Jelina : Heroes::Adae;
    match.team = *team == "HELL" ? Team::HELL : Team::HEAVEN;
    const VYR::Content::MatchStart start = VYR::Content::StartMatch(world, match);
    if (!start.localHero) {
        std::cerr << "vyr simulate: cannot start the match:\n" << start.error;
        return 1;
    }
    platform::Ref<VYR::Actor::Hero::VYR_Hero_Actor> local(
        start.localHero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>());
    platform::Ref<VYR::Content::LaneWalkerBot> walker;
    if (*bot == "lane") {
        const std::size_t laneIndex = *lane == "Top" ? 0 : *lane == "Mid" ? 1 : 2;
        auto& b = start.localHero->AddComponent<VYR::Content::LaneWalkerBot>();
        b.route = VYR::Content::LaneRoute(*VYR::Content::SharedAssets::Of(world)->map, match.team,
                                          laneIndex);
        walker = &b;
    }
    const float frameDelta = 1.0f / static_cast<float>(*fps);
    const auto frames = static_cast<long long>(*seconds * static_cast<double>(*fps) + 0.5);
    const bool progress = !opts.Has("--quiet") && *seconds >= 60;
    const bool tty = isatty(fileno(stderr)) != 0;

    const auto wallStart = std::chrono::steady_clock::now();
    long long nextReport = frames / 10;
    for (long long f = 1; f <= frames; ++f) {
        world.Step(frameDelta);
        if (progress && f == nextReport) {
            // Rewrite one line on a terminal; one line per report elsewhere (logs, CI).
            std::fprintf(stderr, tty ? "\rsimulate: %5.1f / %.1f s" : "simulate: %.1f / %.1f s\n",
                         world.Time().time, *seconds);
            nextReport += frames / 10;
        }
    }
    if (progress && tty) std::fprintf(stderr, "\n");
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    const platform::Clock& clock = world.Time();
    const std::uint64_t hash = world.StateHash();
    const auto* h = local.Get();
    const glm::vec3 pos = h ? h->Transform().Position() : glm::vec3(0.0f);
    if (*report == "json") {
        std::printf("{\"seed\": %" PRId64 ", \"simulatedSeconds\": %.3f, \"frames\": %" PRIu64
                    ", \"physicsSteps\": %" PRIu64
                    ", \"objects\": %zu, \"stateHash\": \"%016" PRIx64 "\"",
                    *seed, clock.time, clock.frameCount, clock.physicsStepCount,
                    world.Objects().size(), hash);
        if (h)
            std::printf(
                ", \"localHero\": {\"name\": \"%s\", \"team\": \"%s\", \"level\": %d, \"gold\": "
                "%d, "
                "\"hitPoints\": %d, \"maxHitPoints\": %d, \"kills\": %d, \"deaths\": %d, "
                "\"position\": [%.2f, %.2f]}",
                h->ActorName().c_str(), std::string(VYR::ToString(h->Team())).c_str(),
                h->CurrentLevel(), h->CurrentGold(), h->HitPoint(), h->MaxHitPoint(),
                h->HeroKills(), h->Deaths(), pos.x, pos.z);
        if (walker) std::printf(", \"botRoundTrips\": %d", walker->RoundTrips());
        std::printf("}\n");
    } else {
        std::printf("seed %" PRId64 ": simulated %.3f s in %" PRIu64 " frames and %" PRIu64
                    " physics steps, %zu objects\n",
                    *seed, clock.time, clock.frameCount, clock.physicsStepCount,
                    world.Objects().size());
        if (h)
            std::printf(
                "local hero %s (%s): level %d, gold %d, hit points %d/%d, kills %d, deaths %d, at "
                "(%.2f, %.2f)\n",
                h->ActorName().c_str(), std::string(VYR::ToString(h->Team())).c_str(),
                h->CurrentLevel(), h->CurrentGold(), h->HitPoint(), h->MaxHitPoint(),
                h->HeroKills(), h->Deaths(), pos.x, pos.z);
        if (walker)
            std::printf("bot: %d round trips of the %s lane\n", walker->RoundTrips(),
                        lane->c_str());
        std::printf("state hash %016" PRIx64 "\n", hash);
    }
    std::fprintf(stderr, "timing: %.3f s wall, %.0fx real time\n", wall,
                 wall > 0 ? clock.time / wall : 0.0);
    return 0;
}

const vyr_app::RegisterCommand kSimulate({"simulate", "run a match headless and print a report",
                                          RunSimulate});

}  // namespace
