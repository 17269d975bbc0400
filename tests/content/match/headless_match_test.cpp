// Whole headless matches: a recorded bot match replays to the same final state, driven by its
// tape alone, and a batch of seeds on several threads gives what the seeds give one by one.
#include "content/match/headless_match.h"

#include <gtest/gtest.h>

#include "content/match/match_batch.h"

using namespace VYR::Content;

namespace {

// The seed is left to the caller: RunMatch takes it as an argument, while RunBatch reads it from
// the settings.
HeadlessSettings ShortMatch(double seconds) {
    HeadlessSettings s;
    s.match.dataRoot = VYR_DATA_DIR;
    s.match.hero = ::Heroes::Jelina;
    s.match.team = ::Team::HELL;
    s.fps = 60;
    // Uses the same 60 as fps above, so the two must change together. 20 seconds give 1200 frames.
    s.frames = static_cast<long long>(seconds * 60);
    return s;
}

// The hash alone would settle equality, but the separate values show what drifted apart when it
// differs.
void ExpectSameMatch(const MatchResult& a, const MatchResult& b) {
    EXPECT_EQ(a.stateHash, b.stateHash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.physicsSteps, b.physicsSteps);
    EXPECT_EQ(a.objects, b.objects);
    // Guards the dereferences below. A failed assertion here returns from this helper only; the
    // calling test carries on.
    ASSERT_TRUE(a.local && b.local);
    EXPECT_EQ(a.local->position, b.local->position);
    EXPECT_EQ(a.local->hitPoints, b.local->hitPoints);
    // The loop indexes both lists by the first one's size, so the sizes have to agree first.
    ASSERT_EQ(a.ai.size(), b.ai.size());
    for (std::size_t i = 0; i < a.ai.size(); ++i) {
        EXPECT_EQ(a.ai[i].gold, b.ai[i].gold) << a.ai[i].object;
        EXPECT_EQ(a.ai[i].deaths, b.ai[i].deaths) << a.ai[i].object;
    }
    EXPECT_EQ(a.botRoundTrips, b.botRoundTrips);
}

TEST(HeadlessMatch, ARecordedBotMatchReplaysToTheSameState) {
    const HeadlessSettings settings = ShortMatch(20);
    platform::InputTape tape;
    // The first pointer is the tape to record onto, the second the tape to play back; the unused
    // one is null.
    const MatchResult recorded = RunMatch(settings, 7, MatchTape{&tape, nullptr});
    ASSERT_EQ(recorded.error, "");
    EXPECT_EQ(tape.FrameCount(), 1200u);
    ASSERT_GT(tape.entries.size(), 100u) << "the bot's stick is taped";

    // The same seed as the recording is needed, because the tape holds the input and not the
    // random choices of the match.
    const MatchResult replayed = RunMatch(settings, 7, MatchTape{nullptr, &tape});
    ASSERT_EQ(replayed.error, "");
    ExpectSameMatch(replayed, recorded);

    // The tape, not the bot riding along, moves the hero: a stick turned back the other way
    // halfway through leaves it elsewhere.
    platform::InputTape turned = tape;
    // Only the second half is turned, so both runs share their beginning and part ways at the
    // middle entry.
    for (std::size_t i = turned.entries.size() / 2; i < turned.entries.size(); ++i)
        turned.entries[i].event.value = -turned.entries[i].event.value;
    const MatchResult other = RunMatch(settings, 7, MatchTape{nullptr, &turned});
    ASSERT_EQ(other.error, "");
    EXPECT_NE(other.stateHash, recorded.stateHash);
    EXPECT_NE(other.local->position, recorded.local->position);
}

TEST(HeadlessMatch, ParallelWorldsGiveWhatTheSeedsGiveOneByOne) {
    const HeadlessSettings settings = [] {
        HeadlessSettings s = ShortMatch(20);
        s.seed = 7;
        return s;
    }();
    // Three matches on one thread, then the same three on three threads. Match i runs with seed 7
    // + i, so the seeds are 7, 8 and 9.
    const BatchResult serial = RunBatch(settings, 3, 1);
    const BatchResult parallel = RunBatch(settings, 3, 3);
    ASSERT_EQ(serial.error, "");
    ASSERT_EQ(parallel.error, "");
    ASSERT_EQ(serial.matches.size(), 3u);
    ASSERT_EQ(parallel.matches.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("seed " + std::to_string(7 + i));
        // Results have to come back in seed order, whichever thread finishes first; otherwise the
        // pairs compared here would belong to different matches.
        EXPECT_EQ(serial.matches[i].seed, 7 + i);
        EXPECT_EQ(parallel.matches[i].seed, 7 + i);
        ExpectSameMatch(parallel.matches[i], serial.matches[i]);
    }
    // If the seed were ignored, every comparison above would still pass. This one would not.
    EXPECT_NE(serial.matches[0].stateHash, serial.matches[1].stateHash) << "seeds differ";
}

// A NEUTRAL winner is ambiguous, so the time decides: NEUTRAL at 1000 is an ended draw, NEUTRAL at
// 0 is a match still running.
MatchResult Ended(::Team winner, float at, std::vector<HeroResult> heroes) {
    MatchResult m;
    m.ended = winner != ::Team::NEUTRAL || at > 0;
    m.winner = winner;
    m.endTime = at;
    m.ai = std::move(heroes);
    return m;
}

HeroResult Hero(const char* name, int kills, int deaths, int assists) {
    HeroResult h;
    h.name = name;
    h.kills = kills;
    h.deaths = deaths;
    h.assists = assists;
    return h;
}

TEST(MatchBatchSummary, CountsOutcomesLengthsAndMeansPerHeroKind) {
    std::vector<MatchResult> matches = {
        Ended(::Team::HEAVEN, 900.0f, {Hero("Adae", 3, 1, 2), Hero("Jelina", 1, 4, 0)}),
        Ended(::Team::HELL, 700.0f, {Hero("Adae", 1, 3, 0)}),
        Ended(::Team::NEUTRAL, 1000.0f, {}),                      // both nexuses fell: a draw
        Ended(::Team::NEUTRAL, 0.0f, {Hero("Jelina", 2, 0, 5)}),  // still running
        Ended(::Team::HEAVEN, 800.0f, {}),
    };
    matches[3].ended = false;
    // The local hero is stored apart from the AI list, so this shows that the summary reads both
    // places.
    matches[4].local = Hero("Adae", 5, 2, 1);
    const BatchSummary s = Summarize(matches);
    EXPECT_EQ(s.heavenWins, 2u);
    EXPECT_EQ(s.hellWins, 1u);
    EXPECT_EQ(s.draws, 1u);
    EXPECT_EQ(s.unfinished, 1u);
    // Lengths of the four that ended: 700 800 900 1000.
    EXPECT_DOUBLE_EQ(s.shortest, 700.0);
    // With an even count the median is the mean of the middle two: (800 + 900) / 2 = 850.
    EXPECT_DOUBLE_EQ(s.median, 850.0);
    EXPECT_DOUBLE_EQ(s.longest, 1000.0);
    ASSERT_EQ(s.heroes.size(), 2u);
    EXPECT_EQ(s.heroes[0].kind, "Adae");
    EXPECT_EQ(s.heroes[0].heroes, 3u);  // the local hero counts with the AI ones
    // The three Adae entries have 3, 1 and 5 kills, so 9 / 3 = 3. Deaths are (1 + 3 + 2) / 3 = 2
    // and assists (2 + 0 + 1) / 3 = 1.
    EXPECT_DOUBLE_EQ(s.heroes[0].kills, 3.0);
    EXPECT_DOUBLE_EQ(s.heroes[0].deaths, 2.0);
    EXPECT_DOUBLE_EQ(s.heroes[0].assists, 1.0);
    EXPECT_EQ(s.heroes[1].kind, "Jelina");
    // One of the two Jelina entries comes from the unfinished match, which counts here although
    // its length does not: (1 + 2) / 2 = 1.5 kills and (0 + 5) / 2 = 2.5 assists.
    EXPECT_DOUBLE_EQ(s.heroes[1].kills, 1.5);
    EXPECT_DOUBLE_EQ(s.heroes[1].assists, 2.5);

    // An odd count takes the middle one; none ended leaves the lengths at 0.
    matches.pop_back();
    // Dropping the 800 match leaves 700, 900 and 1000.
    EXPECT_DOUBLE_EQ(Summarize(matches).median, 900.0);
    EXPECT_DOUBLE_EQ(Summarize({matches[3]}).longest, 0.0);
}

}  // namespace
