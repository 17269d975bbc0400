// One headless match, from its settings and seed to a result: the one road a single run, a
// batch of seeds and a replay all take. Nothing here is shared between two matches, so
// matches may run on several threads at once.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/match/match_session.h"
#include "core/types/Enums.h"
#include "platform/replay/input_tape.h"

namespace VYR::Content {

struct HeadlessSettings {
    MatchOptions match;
    std::uint64_t seed = 1;
    std::int64_t fps = 60;
    long long frames = 0;  // whole frames of 1/fps seconds
    /// The local hero is walked along a lane by the lane bot; else nobody plays it.
    bool bot = true;
    std::size_t lane = 1;  // Top, Mid, Bot
};

struct HeroResult {
    std::string object;  ///< the scene object's name
    std::string name;    ///< the hero's name (its kind: "Adae", "Jelina")
    ::Team team = ::Team::NEUTRAL;
    std::int32_t level = 0, gold = 0, hitPoints = 0, maxHitPoints = 0;
    std::int32_t kills = 0, deaths = 0, assists = 0, minionKills = 0;
    glm::vec2 position{0.0f};  ///< ground plane (x, z)
};

struct MatchResult {
    std::string error;  ///< the match could not start (or its replay diverged); empty otherwise
    bool started = false;
    std::uint64_t seed = 0;
    long long frames = 0;  ///< frames run (fewer than asked when the match ended)
    double simulatedSeconds = 0;
    std::uint64_t frameCount = 0, physicsSteps = 0;
    std::size_t objects = 0;
    std::uint64_t stateHash = 0;
    std::optional<HeroResult> local;
    std::vector<HeroResult> ai;  ///< the AI heroes of both teams, in the order placed
    std::optional<int> botRoundTrips;
    bool ended = false;
    ::Team winner = ::Team::NEUTRAL;  ///< NEUTRAL with `ended`: a draw
    float endTime = 0.0f;
    double wallSeconds = 0;
};

/// How a match meets a tape: recorded into `record`, or played from `replay` (its frames and
/// deltas then set the length of the match), or neither.
struct MatchTape {
    platform::InputTape* record = nullptr;
    const platform::InputTape* replay = nullptr;
};

/// Told the simulated seconds run and the seconds to run, ten times over a match of a minute
/// or more.
using MatchProgress = std::function<void(double done, double total)>;

/// Runs one match of `settings` with `seed` (settings.seed is not used).
MatchResult RunMatch(const HeadlessSettings& settings, std::uint64_t seed, MatchTape tape = {},
                     const MatchProgress& progress = {});

}  // namespace VYR::Content
