/*
 * Plays a run of matches that differ in seed, and on request in the local player's team, across
 * several threads, then reduces their results to totals, means and a printed report. RunBatch
 * derives each match's settings from its index, runs it through RunMatch and stores the result in
 * the slot of that index, so the order of results does not depend on which thread finishes first.
 * PrintBatch calls Summarize itself, so a caller needs only RunBatch and then PrintBatch.
 */
#include "simulate_batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "core/types/EnumNames.h"

namespace vyr_app {

SimulateSettings BatchMatchSettings(const SimulateSettings& settings, const BatchPlan& plan,
                                    std::size_t index) {
    SimulateSettings one = settings;
    one.choice.seed = settings.choice.seed + index;
    // The parity is that of the final seed: with a base seed of 7, index 0 keeps the chosen team
    // and index 1 (seed 8) takes the opposing one.
    if (plan.alternateTeams && one.choice.seed % 2 == 0)
        one.choice.match.team = OpposingTeam(settings.choice.match.team);
    return one;
}

BatchResult RunBatch(const SimulateSettings& settings, const BatchPlan& plan,
                     const BatchProgress& progress, const BatchMatchEnded& ended) {
    const std::size_t count = plan.count;
    const unsigned jobs = plan.jobs;
    BatchResult batch;
    // Sized before any thread starts and not resized until all have joined: each worker writes
    // only the elements of the index it drew, so these vectors need no lock.
    batch.matches.resize(count);
    std::vector<std::string> errors(count);
    std::vector<double> runSeconds(count, 0.0);
    const auto wallStart = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    std::size_t done = 0;
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker, and a worker that finishes
        // early simply draws the next. Each worker stops at its first index of count or more.
        for (std::size_t i = next++; i < count; i = next++) {
            // Each match owns its world, so matches share nothing but this slot's index.
            SimulatedMatch match = RunMatch(BatchMatchSettings(settings, plan, i));
            if (!match.error.empty()) errors[i] = match.error;
            runSeconds[i] = match.timing.wall;
            // A match that could not start leaves a default MatchResult here, which Summarize
            // counts as unfinished and without heroes.
            batch.matches[i] = std::move(match.result);
            if (!progress && !ended) continue;
            // Callbacks run on the worker threads. The lock keeps them to one call at a time and
            // also guards done, so the reported counts rise without gaps.
            const std::lock_guard<std::mutex> lock(reporting);
            if (ended && errors[i].empty()) ended(batch.matches[i]);
            // Failed matches count as done too, so the last call reports count of count.
            if (progress) progress(++done, count);
        }
    };
    // The calling thread is one of the workers: 4 jobs and 10 matches make 3 pool threads plus
    // this one. Zero jobs still gives one worker, and zero matches a loop that ends at once.
    const unsigned threads = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(count)));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The joins must come before the slots are read below and before the local variables that work
    // captures by reference go away.
    for (std::thread& t : pool) t.join();
    batch.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    for (double seconds : runSeconds) batch.matchSeconds += seconds;
    // Picks the failure with the lowest seed offset, not the earliest in time, so the message is
    // the same whatever the thread timing. A failure does not stop the other matches.
    for (std::size_t i = 0; i < count; ++i)
        if (!errors[i].empty()) {
            batch.error = "seed " + std::to_string(settings.choice.seed + i) + ": " + errors[i];
            break;
        }
    return batch;
}

BatchSummary Summarize(const std::vector<MatchResult>& matches) {
    BatchSummary s;
    std::vector<double> lengths;
    std::map<std::string, HeroKindMeans> kinds;
    for (const MatchResult& m : matches) {
        switch (m.outcome) {
            case MatchOutcome::Unfinished:
                ++s.unfinished;
                break;
            case MatchOutcome::Draw:
                ++s.draws;
                break;
            case MatchOutcome::Won:
                ++(m.winner == ::Team::HEAVEN ? s.heavenWins : s.hellWins);
                break;
        }
        const auto local = std::find_if(m.heroes.begin(), m.heroes.end(),
                                        [](const HeroResult& h) { return h.local; });
        // A won match without a local hero counts for HEAVEN or HELL but for neither of these two,
        // so the two pairs of totals can differ.
        if (m.outcome == MatchOutcome::Won && local != m.heroes.end())
            ++(local->team == m.winner ? s.localTeamWins : s.otherTeamWins);
        if (m.outcome != MatchOutcome::Unfinished) lengths.push_back(m.matchTime);
        for (const HeroResult& h : m.heroes) {
            HeroKindMeans& k = kinds[h.kind];
            k.kind = h.kind;
            ++k.heroes;
            // The fields hold sums during this loop and become means only in the division below.
            k.kills += h.kills;
            k.deaths += h.deaths;
            k.assists += h.assists;
        }
    }
    std::sort(lengths.begin(), lengths.end());
    if (!lengths.empty()) {
        const std::size_t n = lengths.size();
        s.shortest = lengths.front();
        s.longest = lengths.back();
        // With lengths 600, 700, 900 and 1000, n is 4 and the median is (700 + 900) / 2 = 800;
        // with three lengths it is the one at index 1.
        s.median = n % 2 ? lengths[n / 2] : (lengths[n / 2 - 1] + lengths[n / 2]) / 2.0;
    }
    // An entry exists only once a hero was counted in it, so the divisor is at least 1. The map's
    // key order gives the alphabetical list.
    for (auto& [name, k] : kinds) {
        k.kills /= static_cast<double>(k.heroes);
        k.deaths /= static_cast<double>(k.heroes);
        k.assists /= static_cast<double>(k.heroes);
        s.heroes.push_back(k);
    }
    return s;
}

namespace {

std::string Outcome(const MatchResult& m) {
    char text[96];
    switch (m.outcome) {
        case MatchOutcome::Unfinished:
            std::snprintf(text, sizeof text, "unfinished after %.3f s", m.matchTime);
            break;
        case MatchOutcome::Draw:
            std::snprintf(text, sizeof text, "draw at %.3f s", m.matchTime);
            break;
        case MatchOutcome::Won:
            std::snprintf(text, sizeof text, "%s wins at %.3f s", VYR::ToString(m.winner).data(),
                          m.matchTime);
            break;
    }
    return text;
}

}  // namespace

// Prints neither batch.error nor the two times; a caller that wants them shown reads them from the
// batch.
void PrintBatch(const BatchResult& batch, bool json) {
    const BatchSummary s = Summarize(batch.matches);
    if (json) {
        std::printf("{\"matches\": [");
        // Empty before the first element and a comma after it, so an empty list prints as a valid
        // empty array.
        const char* separator = "";
        for (const MatchResult& m : batch.matches) {
            std::printf(
                "%s{\"seed\": %" PRIu64 ", \"frames\": %" PRIu64 ", \"stateHash\": \"%016" PRIx64
                "\", \"outcome\": \"%s\", \"winner\": \"%s\", \"matchTime\": %.3f}",
                separator, m.seed, m.frames, m.stateHash, OutcomeName(m.outcome),
                m.outcome == MatchOutcome::Won ? VYR::ToString(m.winner).data() : "", m.matchTime);
            separator = ", ";
        }
        std::printf(
            "], \"summary\": {\"heavenWins\": %zu, \"hellWins\": %zu, \"draws\": %zu, "
            "\"unfinished\": %zu, \"localTeamWins\": %zu, \"otherTeamWins\": %zu, "
            "\"length\": {\"min\": %.3f, \"median\": %.3f, \"max\": %.3f}, \"heroes\": [",
            s.heavenWins, s.hellWins, s.draws, s.unfinished, s.localTeamWins, s.otherTeamWins,
            s.shortest, s.median, s.longest);
        separator = "";
        for (const HeroKindMeans& k : s.heroes) {
            std::printf(
                "%s{\"hero\": \"%s\", \"count\": %zu, \"kills\": %.3f, \"deaths\": %.3f, "
                "\"assists\": %.3f}",
                separator, k.kind.c_str(), k.heroes, k.kills, k.deaths, k.assists);
            separator = ", ";
        }
        std::printf("]}}\n");
        return;
    }
    for (const MatchResult& m : batch.matches)
        std::printf("seed %" PRIu64 ": %s, state hash %016" PRIx64 "\n", m.seed, Outcome(m).c_str(),
                    m.stateHash);
    std::printf("%zu matches: HEAVEN wins %zu, HELL wins %zu, draws %zu, unfinished %zu\n",
                batch.matches.size(), s.heavenWins, s.hellWins, s.draws, s.unfinished);
    if (s.localTeamWins + s.otherTeamWins > 0)
        std::printf("the local player's team wins %zu, the other team %zu\n", s.localTeamWins,
                    s.otherTeamWins);
    // These three counts cover the same matches that Summarize took lengths from, so the zeros of
    // an empty set are not printed as real lengths.
    if (s.heavenWins + s.hellWins + s.draws > 0)
        std::printf("match length: min %.3f s, median %.3f s, max %.3f s\n", s.shortest, s.median,
                    s.longest);
    else
        std::printf("match length: no match ended\n");
    for (const HeroKindMeans& k : s.heroes)
        std::printf("%s (%zu heroes): mean kills %.2f, deaths %.2f, assists %.2f\n", k.kind.c_str(),
                    k.heroes, k.kills, k.deaths, k.assists);
}

}  // namespace vyr_app
