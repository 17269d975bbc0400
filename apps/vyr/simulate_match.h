// One headless match, from its settings and seed to its MatchResult: the one road a single run,
// a batch of seeds and a replay all take. Nothing here is shared between two matches, so
// matches may run on several threads at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/report/match_observer.h"
#include "match_options.h"
#include "platform/replay/input_tape.h"
#include "platform/replay/input_tape_deck.h"
#include "simulate_report.h"
#include "simulate_timing.h"

namespace vyr_app {

struct SimulateSettings {
    MatchChoice choice;  ///< the match and its seed
    std::int64_t fps = 60;
    long long frames = 0;  ///< whole frames of 1/fps seconds
    /// Who plays the local hero: the lane bot walks a lane, the AI bot plays it like an AI hero
    /// (both through the player's input), or nobody.
    enum class Bot { None, Lane, AI } bot = Bot::Lane;
    std::size_t lane = 1;  ///< Top, Mid, Bot
    std::string laneName;
    bool invulnerableTowers = false;
    /// Seconds between the timeline's samples; 0: none.
    double timelineSeconds = 0.0;
    /// Time the services' steps (the crowd, the collision world) for the timing report.
    bool stepTiming = false;
    /// Testing the crash path: an assertion fails once this much simulated time has run; < 0:
    /// never.
    double crashAt = -1.0;
};

/// How a match meets a tape: recorded into `record`, or played from `replay` (its frames and
/// deltas then set the length of the match), or neither.
struct MatchTape {
    platform::InputTape* record = nullptr;
    const platform::InputTape* replay = nullptr;
    /// Told the recording deck once the match runs, and null once it is over (the crash black
    /// box watches it).
    std::function<void(const platform::InputTapeDeck*)> watch;
};

struct SimulatedMatch {
    std::string error;     ///< the match could not start, or its replay diverged
    bool started = false;  ///< the match ran (an error is then the replay's)
    MatchResult result;
    StepTiming timing;  ///< wall-clock, with the services' shares when timed
    std::vector<VYR::Content::TimelineSample> samples;
    std::vector<VYR::Content::TimelineMark> marks;
};

/// Told the simulated seconds run and the seconds to run, ten times over a match of a minute
/// or more.
using MatchProgress = std::function<void(double done, double total)>;

/// Runs one match of `settings` (its seed is settings.choice.seed).
SimulatedMatch RunMatch(const SimulateSettings& settings, MatchTape tape = {},
                        const MatchProgress& progress = {});

}  // namespace vyr_app
