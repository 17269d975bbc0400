// What a headless match came to: collected from the world after the run (with what a
// MatchObserver saw on the way) into one plain record, printed as text or as one JSON object.
// Batches of matches summarise these records.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/report/match_observer.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"

namespace vyr_app {

/// What the AI bot did on the ability bar.
struct BotTouches {
    int touches = 0;   ///< touches on the bar
    int casts = 0;     ///< of them, on an ability other than the attack
    int levelUps = 0;  ///< taps on level-up buttons
};

struct HeroResult {
    std::string name;  ///< the hero's scene object ("EvilAdae" ...)
    std::string kind;  ///< the hero it plays ("Adae", "Jelina")
    ::Team team = ::Team::NEUTRAL;
    bool local = false;  ///< the player's hero (driven by the bot)
    int kills = 0;
    int deaths = 0;
    int assists = 0;
    int minionKills = 0;
    int level = 0;
    int gold = 0;
    int hitPoints = 0;
    int maxHitPoints = 0;
    float x = 0.0f;  ///< ground position (x, z)
    float z = 0.0f;
};

enum class MatchOutcome { Won, Draw, Unfinished };
/// "won", "draw" or "unfinished", as the JSON reports spell it.
const char* OutcomeName(MatchOutcome outcome);

/// Simulated seconds of `frames` frames at `fps`, from the count: a sum of float frame times
/// drifts (86400 s read 86400.005).
double SimulatedSeconds(std::int64_t fps, long long frames);

struct MatchResult {
    std::uint64_t seed = 0;
    double simulatedSeconds = 0.0;
    std::uint64_t frames = 0;
    std::int64_t fps = 0;
    std::uint64_t physicsSteps = 0;
    std::size_t objects = 0;
    /// The local hero first (when there is one), then the AI heroes in the order placed.
    std::vector<HeroResult> heroes;
    std::array<int, 2> towersLeft{};  ///< HEAVEN, HELL (lane towers; the nexus not counted)
    int riverMonsterKills = 0;
    MatchOutcome outcome = MatchOutcome::Unfinished;
    ::Team winner = ::Team::NEUTRAL;  ///< meaningful when outcome is Won
    /// When the match ended (a nexus fell), or the simulated time when it did not.
    double matchTime = 0.0;
    std::uint64_t stateHash = 0;
    std::optional<int> botRoundTrips;  ///< the lane walker's, when it played
    std::optional<BotTouches> aiBot;   ///< the AI bot's, when it played
    std::string botLane;
};

/// What identifies the run beside the world's state.
struct RunFacts {
    std::uint64_t seed = 0;
    std::int64_t fps = 60;
    long long frames = 0;  ///< whole frames run
    std::optional<int> botRoundTrips;
    std::optional<BotTouches> aiBot;
    std::string botLane;
};

MatchResult CollectMatchResult(
    const platform::World& world, const RunFacts& run,
    const platform::Ref<VYR::Actor::Hero::VYR_Hero_Actor>& local,
    const std::vector<platform::Ref<VYR::Actor::Hero::VYR_Hero_Actor>>& aiHeroes,
    const VYR::Content::MatchObserver& observer);

void PrintTextReport(std::FILE* out, const MatchResult& result);
/// One line, one object.
void PrintJsonReport(std::FILE* out, const MatchResult& result);

}  // namespace vyr_app
