/*
 * Plays one set of match settings under consecutive seeds on a pool of threads, then condenses the
 * results into win counts, match lengths and per-hero averages. Workers claim indices from a
 * shared atomic counter and write into a vector sized beforehand, so results stay in seed order
 * whichever match finishes first. Summarize is a separate pass over finished results and shares no
 * state with the run.
 */
#include "content/match/match_batch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace VYR::Content {

BatchResult RunBatch(const HeadlessSettings& settings, std::size_t count, unsigned jobs,
                     const BatchProgress& progress) {
    BatchResult batch;
    batch.matches.resize(count);
    const auto wallStart = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::mutex reporting;
    std::size_t done = 0;
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            // Each match owns its world, so matches share nothing but this slot's index.
            batch.matches[i] = RunMatch(settings, settings.seed + i);
            if (!progress) continue;
            // The lock covers both the increment and the callback, so progress calls never overlap
            // and the count they report rises by one each time.
            const std::lock_guard<std::mutex> lock(reporting);
            progress(++done, count);
        }
    };
    // No more threads than matches, and at least one: 8 jobs for 3 matches give 3, 0 jobs give 1.
    // The calling thread is one of them, so the pool starts counting at 1.
    const unsigned threads = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(count)));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    batch.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // Reports the first error in seed order, not in time order; the other results stay in the
    // batch.
    for (const MatchResult& m : batch.matches)
        if (!m.error.empty()) {
            batch.error = "seed " + std::to_string(m.seed) + ": " + m.error;
            break;
        }
    return batch;
}

BatchSummary Summarize(const std::vector<MatchResult>& matches) {
    BatchSummary s;
    std::vector<double> lengths;
    std::map<std::string, HeroKindMeans> kinds;
    for (const MatchResult& m : matches) {
        if (!m.ended)
            ++s.unfinished;
        else if (m.winner == ::Team::HEAVEN)
            ++s.heavenWins;
        else if (m.winner == ::Team::HELL)
            ++s.hellWins;
        else
            ++s.draws;
        if (m.ended) lengths.push_back(m.endTime);
        std::vector<const HeroResult*> heroes;
        if (m.local) heroes.push_back(&*m.local);
        for (const HeroResult& h : m.ai) heroes.push_back(&h);
        for (const HeroResult* h : heroes) {
            HeroKindMeans& k = kinds[h->name];
            k.kind = h->name;
            ++k.heroes;
            k.kills += h->kills;
            k.deaths += h->deaths;
            k.assists += h->assists;
        }
    }
    std::sort(lengths.begin(), lengths.end());
    if (!lengths.empty()) {
        const std::size_t n = lengths.size();
        s.shortest = lengths.front();
        s.longest = lengths.back();
        // An even count averages the middle pair: 10, 20, 40, 50 give 30.
        s.median = n % 2 ? lengths[n / 2] : (lengths[n / 2 - 1] + lengths[n / 2]) / 2.0;
    }
    // Turns sums into means. An entry exists only once a hero was counted in it, so the divisor is
    // at least 1.
    for (auto& [name, k] : kinds) {
        k.kills /= static_cast<double>(k.heroes);
        k.deaths /= static_cast<double>(k.heroes);
        k.assists /= static_cast<double>(k.heroes);
        s.heroes.push_back(k);
    }
    return s;
}

}  // namespace VYR::Content
