/*
 * Plays a whole match without a window and gathers the outcome in a MatchResult. RunMatch creates
 * the world, attaches a tape deck if inputs are recorded or replayed, and lets Start set up the
 * heroes and the optional bot. RunFrames then steps the world until the frame count is used up or
 * the game manager reports the end. The figures are read from the world afterwards, while it still
 * exists, since it is local to RunMatch.
 */
#include "content/match/headless_match.h"

#include <algorithm>
#include <chrono>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/bots/lane_walker_bot.h"
#include "content/match/game_manager.h"
#include "content/match/shared_assets.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"

namespace VYR::Content {
namespace {

using Actor::Hero::VYR_Hero_Actor;

// What the report needs after the run. The heroes and the bot belong to the world, so they are
// held as Refs and looked up again through Get() before each use.
struct Simulation {
    platform::Ref<VYR_Hero_Actor> local;
    platform::Ref<LaneWalkerBot> walker;
    std::vector<platform::Ref<VYR_Hero_Actor>> allies;  ///< the AI heroes of both teams
};

// Returns nothing and fills `error` if the match yields no local hero. The tape player is added
// ahead of the bot, and the bot only when the settings ask for one.
std::optional<Simulation> Start(platform::World& world, const HeadlessSettings& s, bool replaying,
                                std::string& error) {
    const MatchStart start = StartMatch(world, s.match);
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
    if (s.bot) {
        // In a replay the bot still walks its route (its count and state are part of the
        // match's report and hash), but the deck drops what it writes: the tape drives the hero.
        auto& b = start.localHero->AddComponent<LaneWalkerBot>();
        b.route = LaneRoute(*SharedAssets::Of(world)->map, s.match.team, s.lane);
        sim.walker = &b;
    }
    return sim;
}

double SimulatedSeconds(std::int64_t fps, long long frames) {
    // From the count: a sum of float frame times drifts (86400 s read 86400.005).
    return static_cast<double>(frames) / static_cast<double>(fps);
}

// Copies the values out, so the result outlives the world. The position keeps x and z and drops
// the height.
HeroResult HeroOf(const VYR_Hero_Actor& h) {
    HeroResult r;
    r.object = h.gameObject().Name();
    r.name = h.ActorName();
    r.team = h.Team();
    r.level = h.CurrentLevel();
    r.gold = h.CurrentGold();
    r.hitPoints = h.HitPoint();
    r.maxHitPoints = h.MaxHitPoint();
    r.kills = h.HeroKills();
    r.deaths = h.Deaths();
    r.assists = h.HeroAssists();
    r.minionKills = h.MinionKills();
    const glm::vec3 p = h.Transform().Position();
    r.position = {p.x, p.z};
    return r;
}

/// Runs every frame, or up to the end of the match; returns the frames run.
long long RunFrames(platform::World& world, const HeadlessSettings& s,
                    platform::InputTapeDeck* player, const MatchProgress& progress) {
    const float fixedDelta = 1.0f / static_cast<float>(s.fps);
    // A replay runs for as many frames as its tape still holds and ignores the configured count.
    const long long frames = player ? static_cast<long long>(player->FramesLeft()) : s.frames;
    const double total = SimulatedSeconds(s.fps, frames);
    const bool report = progress && total >= 60;
    // Progress comes about every tenth of the run, and only when it covers at least 60 simulated
    // seconds: 3600 frames at 60 fps report at 360, 720 and so on up to 3600.
    long long nextReport = frames / 10;
    // May be null; the loop then runs through all its frames.
    const GameManager* manager = GameManager::Of(world);
    long long f = 1;
    for (; f <= frames; ++f) {
        float delta = fixedDelta;
        if (player) {
            // Taped inputs must be in place before Step, and the step uses the tape's own frame
            // length instead of the fixed one.
            player->ApplyBeforeFrame(world);
            delta = player->NextDelta();
        }
        world.Step(delta);
        // The match is over: nothing after the end is part of it.
        if (manager && manager->HasEnded()) break;
        if (report && f == nextReport) {
            progress(SimulatedSeconds(s.fps, f), total);
            nextReport += frames / 10;
        }
    }
    // A break leaves f at the frame that ended the match, which counts as run: ending in frame 40
    // of 100 returns 40. A full loop leaves f at 101, and min brings it back to 100.
    return std::min(f, frames);
}

}  // namespace

// A failed start returns early with `started` false and the error set. A diverged replay also sets
// the error, but `started` stays true and the figures are still filled in.
MatchResult RunMatch(const HeadlessSettings& s, std::uint64_t seed, MatchTape tape,
                     const MatchProgress& progress) {
    MatchResult result;
    result.seed = seed;
    platform::World world(platform::WorldOptions{seed});
    // Stays null when nothing is recorded or replayed; each later use is guarded by the same tape
    // fields.
    platform::InputTapeDeck* deck = nullptr;
    if (tape.record) deck = &platform::InputTapeDeck::StartRecording(world);
    if (tape.replay) deck = &platform::InputTapeDeck::StartPlaying(world, *tape.replay);
    const std::optional<Simulation> sim = Start(world, s, tape.replay != nullptr, result.error);
    if (!sim) return result;
    result.started = true;

    // Timed from here, so the wall time leaves out creating the world and starting the match.
    const auto wallStart = std::chrono::steady_clock::now();
    result.frames = RunFrames(world, s, tape.replay ? deck : nullptr, progress);
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Taken after the last frame, so the tape holds the inputs of the whole run.
    if (tape.record) *tape.record = deck->Tape();
    if (tape.replay && deck->Missed() > 0)
        result.error = "the replay diverged: " + std::to_string(deck->Missed()) +
                       " taped inputs found no place in the match";

    const platform::Clock& clock = world.Time();
    result.simulatedSeconds = SimulatedSeconds(s.fps, result.frames);
    result.frameCount = clock.frameCount;
    result.physicsSteps = clock.physicsStepCount;
    result.objects = world.Objects().size();
    result.stateHash = world.StateHash();
    // A hero whose Ref yields null is left out, so `ai` can be shorter than the list of allies.
    if (const VYR_Hero_Actor* h = sim->local.Get()) result.local = HeroOf(*h);
    for (const auto& ref : sim->allies)
        if (const VYR_Hero_Actor* ai = ref.Get()) result.ai.push_back(HeroOf(*ai));
    if (const auto* walker = sim->walker.Get()) result.botRoundTrips = walker->RoundTrips();
    // If the frames ran out first, `winner` and `endTime` are not written and `ended` is not set.
    if (const auto* manager = GameManager::Of(world); manager && manager->HasEnded()) {
        result.ended = true;
        result.winner = manager->Winner();
        result.endTime = manager->EndTime();
    }
    return result;
}

}  // namespace VYR::Content
