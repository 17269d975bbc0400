#include "simulate_match.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/tower/VYR_Tower_Actor.h"
#include "content/bots/ai_bot.h"
#include "content/bots/lane_walker_bot.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "platform/log/assert.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"

namespace vyr_app {
namespace {

using VYR::Actor::Hero::VYR_Hero_Actor;

/// How far outside an enemy tower's sensing volume the lane bot turns back, world units.
constexpr float kBotTowerMargin = 3.0f;

struct Simulation {
    platform::Ref<VYR_Hero_Actor> local;
    platform::Ref<VYR::Content::LaneWalkerBot> walker;
    platform::Ref<VYR::Content::AIBot> aiBot;
    std::vector<platform::Ref<VYR_Hero_Actor>> allies;  ///< the AI heroes of both teams
};

std::optional<Simulation> Start(platform::World& world, const SimulateSettings& s, bool replaying,
                                std::string& error) {
    const VYR::Content::MatchStart start = VYR::Content::StartMatch(world, s.choice.match);
    if (!start.localHero) {
        error = "cannot start the match:\n" + start.error;
        return std::nullopt;
    }
    Simulation sim;
    sim.local = platform::Ref<VYR_Hero_Actor>(start.localHero->GetComponent<VYR_Hero_Actor>());
    for (platform::GameObject* ally : start.allies)
        sim.allies.emplace_back(ally->GetComponent<VYR_Hero_Actor>());
    // The tape's stick values land where the bot wrote them: just before it in the pass.
    if (replaying) start.localHero->AddComponent<platform::TapePlayer>();
    if (s.bot == SimulateSettings::Bot::AI)
        sim.aiBot = &VYR::Content::AddAIBotWithBar(world, *start.localHero, s.choice.match.hero,
                                                   static_cast<VYR::Tower::TowerLane>(s.lane));
    if (s.bot == SimulateSettings::Bot::Lane) {
        // In a replay the bot still walks its route (its count and state are part of the
        // match's report and hash), but the deck drops what it writes: the tape drives the hero.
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

/// Runs every frame, or up to the end of the match; returns the frames run.
long long RunFrames(platform::World& world, const SimulateSettings& s,
                    platform::InputTapeDeck* player, VYR::Content::MatchObserver& observer,
                    const MatchProgress& progress) {
    const float fixedDelta = 1.0f / static_cast<float>(s.fps);
    const long long frames = player ? static_cast<long long>(player->FramesLeft()) : s.frames;
    const double total = SimulatedSeconds(s.fps, frames);
    const bool report = progress && total >= 60;
    long long nextReport = frames / 10;
    const VYR::Content::GameManager* manager = VYR::Content::GameManager::Of(world);
    long long f = 1;
    for (; f <= frames; ++f) {
        float delta = fixedDelta;
        if (player) {
            player->ApplyBeforeFrame(world);
            delta = player->NextDelta();
        }
        world.Step(delta);
        if (s.crashAt >= 0.0 && SimulatedSeconds(s.fps, f) >= s.crashAt) {
            VYR_ASSERT(false, "--crash-at: the crash this run asked for");
            std::abort();  // release builds log a failed assertion and go on
        }
        // The spawners create the towers in their Start, in the first frame.
        if (f == 1 && s.invulnerableTowers) HoldTowersUp(world);
        observer.Observe(world);
        // The match is over: nothing after the end is part of it.
        if (manager && manager->HasEnded()) break;
        if (report && f == nextReport) {
            progress(SimulatedSeconds(s.fps, f), total);
            nextReport += frames / 10;
        }
    }
    return std::min(f, frames);
}

}  // namespace

SimulatedMatch RunMatch(const SimulateSettings& s, MatchTape tape, const MatchProgress& progress) {
    const std::uint64_t seed = s.choice.seed;
    SimulatedMatch match;
    platform::World world(platform::WorldOptions{seed});
    world.SetStepTiming(s.stepTiming);
    platform::InputTapeDeck* deck = nullptr;
    if (tape.record) deck = &platform::InputTapeDeck::StartRecording(world);
    // Whatever way the match ends, it is not watched any more.
    struct Watching {
        const MatchTape& tape;
        ~Watching() {
            if (tape.watch) tape.watch(nullptr);
        }
    } watching{tape};
    if (tape.record && tape.watch) tape.watch(deck);
    if (tape.replay) deck = &platform::InputTapeDeck::StartPlaying(world, *tape.replay);
    const std::optional<Simulation> sim = Start(world, s, tape.replay != nullptr, match.error);
    if (!sim) return match;
    match.started = true;

    std::vector<platform::Ref<VYR_Hero_Actor>> heroes = sim->allies;
    heroes.insert(heroes.begin(), sim->local);
    VYR::Content::MatchObserver observer(std::move(heroes), s.timelineSeconds);
    const auto wallStart = std::chrono::steady_clock::now();
    const long long frames = RunFrames(world, s, tape.replay ? deck : nullptr, observer, progress);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    observer.Finish(world);
    if (tape.record) *tape.record = deck->Tape();
    if (tape.replay && deck->Missed() > 0)
        match.error = "the replay diverged: " + std::to_string(deck->Missed()) +
                      " taped inputs found no place in the match";

    RunFacts run;
    run.seed = seed;
    run.fps = s.fps;
    run.frames = frames;
    if (const auto* walker = sim->walker.Get()) {
        run.botRoundTrips = walker->RoundTrips();
        run.botLane = s.laneName;
    }
    if (const auto* bot = sim->aiBot.Get()) {
        run.aiBot = BotTouches{bot->Touches(), bot->CastTouches(), bot->LevelUps()};
        run.botLane = s.laneName;
    }
    match.result = CollectMatchResult(world, run, sim->local, sim->allies, observer);
    match.timing = ReadStepTiming(world, wall);
    match.samples = observer.Samples();
    match.marks = observer.Marks();
    return match;
}

}  // namespace vyr_app
