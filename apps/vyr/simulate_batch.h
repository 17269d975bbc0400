// Batches of matches: N seeds run in parallel worlds on J threads, and their summary. Each
// match runs as RunMatch alone would run it, so a batch gives exactly the results of its seeds
// run one by one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "simulate_match.h"

namespace vyr_app {

struct BatchResult {
    std::vector<MatchResult> matches;  ///< in seed order
    std::string error;                 ///< the first match that could not start; empty otherwise
    double wallSeconds = 0;
    /// The matches' own run times added up: against wallSeconds, what the threads gained.
    double matchSeconds = 0;
};

/// Told, one call at a time, how many matches are done of how many.
using BatchProgress = std::function<void(std::size_t done, std::size_t count)>;
/// Told each match's result as it ends (in the order they end), one call at a time.
using BatchMatchEnded = std::function<void(const MatchResult& match)>;

struct BatchPlan {
    std::size_t count = 1;
    unsigned jobs = 1;
    /// The matches of even seeds put the local player on the other team, so what its driver
    /// does better or worse than the AI heroes weighs on both sides alike. By the seed, not the
    /// match's place in the batch, so a sweep cut into shards plays every seed as one batch would.
    bool alternateTeams = false;
};

/// The settings of match `index` of a batch: seed settings.choice.seed + index, and the team
/// as the plan says (the other team for an even seed when teams alternate).
SimulateSettings BatchMatchSettings(const SimulateSettings& settings, const BatchPlan& plan,
                                    std::size_t index);

/// Runs the plan's matches of `settings`, seeds settings.choice.seed, +1, ..., on its threads.
BatchResult RunBatch(const SimulateSettings& settings, const BatchPlan& plan,
                     const BatchProgress& progress = {}, const BatchMatchEnded& ended = {});

struct HeroKindMeans {
    std::string kind;        ///< the hero's name
    std::size_t heroes = 0;  ///< hero results counted (one per hero per match)
    double kills = 0, deaths = 0, assists = 0;
};

struct BatchSummary {
    std::size_t heavenWins = 0, hellWins = 0, draws = 0, unfinished = 0;
    /// Wins of the local player's team and of the other, over matches with a local hero.
    std::size_t localTeamWins = 0, otherTeamWins = 0;
    /// End times of the matches that ended, seconds: min, median, max (0 when none ended).
    double shortest = 0, median = 0, longest = 0;
    std::vector<HeroKindMeans> heroes;  ///< by kind name, alphabetically
};

BatchSummary Summarize(const std::vector<MatchResult>& matches);

/// One line per seed, then the summary (text), or one JSON object.
void PrintBatch(const BatchResult& batch, bool json);

}  // namespace vyr_app
