/*
 * Prints the results of a batch to standard output, either as one JSON object or as lines of text.
 * Both forms draw on the same summary, computed once from the matches before the format is chosen,
 * so their totals agree. The JSON branch returns early and the text branch follows it; a small
 * helper words each match's outcome for the text form.
 */
#include "batch_report.h"

#include <cinttypes>
#include <cstdio>

#include "core/types/EnumNames.h"

namespace vyr_app {

using VYR::Content::BatchSummary;
using VYR::Content::HeroKindMeans;
using VYR::Content::MatchResult;

namespace {

// Checks ended first: an unfinished match is described by its simulated time, without reading
// winner or endTime. A NEUTRAL winner on an ended match means a draw.
std::string Outcome(const MatchResult& m) {
    char text[96];
    if (!m.ended)
        std::snprintf(text, sizeof text, "unfinished after %.3f s", m.simulatedSeconds);
    else if (m.winner == ::Team::NEUTRAL)
        std::snprintf(text, sizeof text, "draw at %.3f s", m.endTime);
    else
        std::snprintf(text, sizeof text, "%s wins at %.3f s", VYR::ToString(m.winner).data(),
                      m.endTime);
    return text;
}

}  // namespace

void PrintBatch(const VYR::Content::BatchResult& batch, bool json) {
    const BatchSummary s = VYR::Content::Summarize(batch.matches);
    if (json) {
        std::printf("{\"matches\": [");
        // Empty before the first element and a comma afterwards, so an empty batch still gives a
        // valid empty array.
        const char* separator = "";
        for (const MatchResult& m : batch.matches) {
            // The hash is written as a quoted string of 16 hex digits because many JSON readers
            // hold numbers as doubles, exact only up to 2^53. An unfinished match has an empty
            // winner and its simulated time.
            std::printf("%s{\"seed\": %" PRIu64 ", \"frames\": %lld, \"stateHash\": \"%016" PRIx64
                        "\", \"ended\": %s, \"winner\": \"%s\", \"time\": %.3f}",
                        separator, m.seed, m.frames, m.stateHash, m.ended ? "true" : "false",
                        m.ended ? VYR::ToString(m.winner).data() : "",
                        m.ended ? static_cast<double>(m.endTime) : m.simulatedSeconds);
            separator = ", ";
        }
        std::printf(
            "], \"summary\": {\"heavenWins\": %zu, \"hellWins\": %zu, \"draws\": %zu, "
            "\"unfinished\": %zu, \"length\": {\"min\": %.3f, \"median\": %.3f, "
            "\"max\": %.3f}, \"heroes\": [",
            s.heavenWins, s.hellWins, s.draws, s.unfinished, s.shortest, s.median, s.longest);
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
    // Length figures need at least one ended match; unfinished ones do not count.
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
