// Whole headless matches: a recorded bot match replays to the same final state, driven by its
// tape alone, and a batch of seeds on several threads gives what the seeds give one by one.
#include "simulate_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simulate_batch.h"

using namespace vyr_app;

namespace {

// Plays whole matches without a display and compares their results field by field. The tape test
// records a bot's input, replays the match from that tape, then replays an altered copy to show
// that the input decides the outcome. The batch test plays the same three seeds on one thread and
// on three and pairs the results by index. Both start from ShortMatch, which fixes the base seed
// and the frame count, and both judge equality through ExpectSameMatch.
SimulateSettings ShortMatch(double seconds) {
    SimulateSettings s;
    s.choice.match.dataRoot = VYR_DATA_DIR;
    s.choice.match.hero = ::Heroes::Jelina;
    s.choice.match.team = ::Team::HELL;
    s.choice.seed = 7;
    s.fps = 60;
    s.frames = static_cast<long long>(seconds * 60);
    return s;
}

// Values are compared exactly, with no tolerance, because a replay has to repeat the same
// arithmetic and not merely come close. The ASSERT on the hero count protects the indexing of
// b.heroes; it leaves only this helper, so the calling test carries on after it fails.
void ExpectSameMatch(const MatchResult& a, const MatchResult& b) {
    EXPECT_EQ(a.stateHash, b.stateHash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.physicsSteps, b.physicsSteps);
    EXPECT_EQ(a.objects, b.objects);
    ASSERT_EQ(a.heroes.size(), b.heroes.size());
    for (std::size_t i = 0; i < a.heroes.size(); ++i) {
        EXPECT_EQ(a.heroes[i].x, b.heroes[i].x) << a.heroes[i].name;
        EXPECT_EQ(a.heroes[i].z, b.heroes[i].z) << a.heroes[i].name;
        EXPECT_EQ(a.heroes[i].hitPoints, b.heroes[i].hitPoints) << a.heroes[i].name;
        EXPECT_EQ(a.heroes[i].gold, b.heroes[i].gold) << a.heroes[i].name;
        EXPECT_EQ(a.heroes[i].deaths, b.heroes[i].deaths) << a.heroes[i].name;
    }
    EXPECT_EQ(a.towersLeft, b.towersLeft);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.botRoundTrips, b.botRoundTrips);
}

struct BotCase {
    const char* name;
    SimulateSettings::Bot bot;
};
void PrintTo(const BotCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordedBotMatch : public ::testing::TestWithParam<BotCase> {};

TEST_P(RecordedBotMatch, ReplaysToTheSameState) {
    // The AI bot touches the bar once it meets enemies in its lane, which takes it a while.
    const bool ai = GetParam().bot == SimulateSettings::Bot::AI;
    SimulateSettings settings = ShortMatch(ai ? 50 : 20);
    settings.bot = GetParam().bot;
    platform::InputTape tape;
    // The first pointer of MatchTape receives a recording and the second supplies a replay, so
    // this run fills the tape and the later ones read from it.
    const SimulatedMatch recording = RunMatch(settings, MatchTape{&tape, nullptr, {}});
    ASSERT_EQ(recording.error, "");
    const MatchResult& recorded = recording.result;
    // One taped frame per simulated frame: 50 x 60 = 3000 for the AI bot and 20 x 60 = 1200 for
    // the lane bot.
    EXPECT_EQ(tape.FrameCount(), ai ? 3000u : 1200u);
    ASSERT_GT(tape.entries.size(), 100u) << "the bot's stick is taped";
    if (GetParam().bot == SimulateSettings::Bot::AI) {
        EXPECT_TRUE(std::any_of(tape.entries.begin(), tape.entries.end(), [](const auto& e) {
            return e.event.kind == platform::TapeEventKind::PointerDown;
        })) << "the bot's touches on the bar are taped";
    }

    const SimulatedMatch replayed = RunMatch(settings, MatchTape{nullptr, &tape, {}});
    ASSERT_EQ(replayed.error, "");
    ExpectSameMatch(replayed.result, recorded);

    // The tape, not the bot riding along, moves the hero: a stick turned back the other way
    // halfway through leaves it elsewhere.
    platform::InputTape turned = tape;
    // Only the second half of the entries is negated, so both runs share the same input up to
    // there and any difference comes from the tape.
    for (std::size_t i = turned.entries.size() / 2; i < turned.entries.size(); ++i)
        turned.entries[i].event.value = -turned.entries[i].event.value;
    const SimulatedMatch other = RunMatch(settings, MatchTape{nullptr, &turned, {}});
    ASSERT_EQ(other.error, "");
    EXPECT_NE(other.result.stateHash, recorded.stateHash);
    // at(0) throws on an empty list, which also covers the plain index below. The hero compared
    // has to be the local one, as that is the one the tape steers.
    ASSERT_TRUE(other.result.heroes.at(0).local);
    EXPECT_NE(other.result.heroes[0].x, recorded.heroes.at(0).x);
}

INSTANTIATE_TEST_SUITE_P(BothBots, RecordedBotMatch,
                         ::testing::Values(BotCase{"Lane", SimulateSettings::Bot::Lane},
                                           BotCase{"AI", SimulateSettings::Bot::AI}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimulateMatch, ParallelWorldsGiveWhatTheSeedsGiveOneByOne) {
    const SimulateSettings settings = ShortMatch(20);
    const BatchResult serial = RunBatch(settings, {3, 1});
    const BatchResult parallel = RunBatch(settings, {3, 3});
    ASSERT_EQ(serial.error, "");
    ASSERT_EQ(parallel.error, "");
    ASSERT_EQ(serial.matches.size(), 3u);
    ASSERT_EQ(parallel.matches.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("seed " + std::to_string(7 + i));
        // Seeds count up from ShortMatch's 7, so the matches carry 7, 8 and 9 in that order,
        // whichever thread finishes first.
        EXPECT_EQ(serial.matches[i].seed, 7 + i);
        EXPECT_EQ(parallel.matches[i].seed, 7 + i);
        ExpectSameMatch(parallel.matches[i], serial.matches[i]);
    }
    // Without this, a batch that played one seed three times would pass all the comparisons above.
    EXPECT_NE(serial.matches[0].stateHash, serial.matches[1].stateHash) << "seeds differ";
}

}  // namespace
