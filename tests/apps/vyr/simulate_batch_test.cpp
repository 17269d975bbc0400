// The summary of a batch of matches: outcomes, lengths of the ended ones, means per hero kind.
#include "simulate_batch.h"

#include <gtest/gtest.h>

using namespace vyr_app;

namespace {

// Fills in just what the summary tests vary and leaves the other result fields at their defaults.
// `at` becomes the match time that the length figures are worked out from.
MatchResult Match(MatchOutcome outcome, ::Team winner, double at, std::vector<HeroResult> heroes) {
    MatchResult m;
    m.outcome = outcome;
    m.winner = winner;
    m.matchTime = at;
    m.heroes = std::move(heroes);
    return m;
}

// The defaults make an AI hero of HEAVEN, so a case about the local player's side has to pass both
// `local` and `team`.
HeroResult Hero(const char* kind, int kills, int deaths, int assists, bool local = false,
                ::Team team = ::Team::HEAVEN) {
    HeroResult h;
    h.kind = kind;
    h.local = local;
    h.team = team;
    h.kills = kills;
    h.deaths = deaths;
    h.assists = assists;
    return h;
}

TEST(BatchSummary, CountsOutcomesLengthsAndMeansPerHeroKind) {
    using enum MatchOutcome;
    // The order matters further down: the unfinished match sits at index 3 and the local hero's
    // match comes last, so that it can be popped off. The times are unsorted, so a median read
    // straight from input order would come out wrong.
    std::vector<MatchResult> matches = {
        Match(Won, ::Team::HEAVEN, 900, {Hero("Adae", 3, 1, 2), Hero("Jelina", 1, 4, 0)}),
        Match(Won, ::Team::HELL, 700, {Hero("Adae", 1, 3, 0)}),
        Match(Draw, ::Team::NEUTRAL, 1000, {}),
        Match(Unfinished, ::Team::NEUTRAL, 1500, {Hero("Jelina", 2, 0, 5)}),
        Match(Won, ::Team::HEAVEN, 800, {Hero("Adae", 5, 2, 1, true)}),
    };
    const BatchSummary s = Summarize(matches);
    EXPECT_EQ(s.heavenWins, 2u);
    EXPECT_EQ(s.hellWins, 1u);
    EXPECT_EQ(s.draws, 1u);
    EXPECT_EQ(s.unfinished, 1u);
    // The lengths of the four that ended, the unfinished one's 1500 s left out: 700 800 900 1000.
    EXPECT_DOUBLE_EQ(s.shortest, 700.0);
    // With four lengths the median is the mean of the two middle ones: (800 + 900) / 2 = 850.
    EXPECT_DOUBLE_EQ(s.median, 850.0);
    EXPECT_DOUBLE_EQ(s.longest, 1000.0);
    ASSERT_EQ(s.heroes.size(), 2u);
    EXPECT_EQ(s.heroes[0].kind, "Adae");
    EXPECT_EQ(s.heroes[0].heroes, 3u);  // the local hero counts with the AI ones
    // Adae played three matches: kills (3 + 1 + 5) / 3 = 3, deaths (1 + 3 + 2) / 3 = 2, assists (2
    // + 0 + 1) / 3 = 1.
    EXPECT_DOUBLE_EQ(s.heroes[0].kills, 3.0);
    EXPECT_DOUBLE_EQ(s.heroes[0].deaths, 2.0);
    EXPECT_DOUBLE_EQ(s.heroes[0].assists, 1.0);
    EXPECT_EQ(s.heroes[1].kind, "Jelina");
    // Jelina's second match is the unfinished one. Its length is left out above, but its heroes
    // still count: kills (1 + 2) / 2 = 1.5, assists (0 + 5) / 2 = 2.5.
    EXPECT_DOUBLE_EQ(s.heroes[1].kills, 1.5);
    EXPECT_DOUBLE_EQ(s.heroes[1].assists, 2.5);

    // An odd count takes the middle one; none ended leaves the lengths at 0.
    matches.pop_back();
    // Without the 800 s match the ended lengths are 700, 900 and 1000.
    EXPECT_DOUBLE_EQ(Summarize(matches).median, 900.0);
    EXPECT_DOUBLE_EQ(Summarize({matches[3]}).longest, 0.0);
}

TEST(BatchSummary, CountsWinsOfTheLocalPlayersTeamApart) {
    using enum MatchOutcome;
    const std::vector<MatchResult> matches = {
        Match(Won, ::Team::HEAVEN, 900, {Hero("Adae", 0, 0, 0, true, ::Team::HEAVEN)}),
        Match(Won, ::Team::HEAVEN, 900, {Hero("Adae", 0, 0, 0, true, ::Team::HELL)}),
        Match(Won, ::Team::HELL, 900, {Hero("Adae", 0, 0, 0, true, ::Team::HELL)}),
        Match(Won, ::Team::HELL, 900, {Hero("Adae", 0, 0, 0, false, ::Team::HEAVEN)}),  // no local
        Match(Unfinished, ::Team::NEUTRAL, 1800, {Hero("Adae", 0, 0, 0, true)}),
        Match(Draw, ::Team::NEUTRAL, 900, {Hero("Adae", 0, 0, 0, true)}),
    };
    const BatchSummary s = Summarize(matches);
    // Rows one and three are wins of the local hero's team and row two is a loss. Row four has no
    // local hero, and the last two have no winner, so none of these adds to either count.
    EXPECT_EQ(s.localTeamWins, 2u);
    EXPECT_EQ(s.otherTeamWins, 1u);
    EXPECT_EQ(s.heavenWins, 2u);
    EXPECT_EQ(s.hellWins, 2u);
}

// Teams alternate by the seed (even seeds play the other team), not by the match's place in
// the batch, so a sweep cut into shards at any seed plays each seed as the whole sweep would.
TEST(BatchPlan, AlternatesTheLocalTeamOnEvenSeedsWhenAsked) {
    for (const std::uint64_t first : {40u, 41u, 1026u})
        for (const ::Team chosen : {::Team::HEAVEN, ::Team::HELL}) {
            SimulateSettings settings;
            settings.choice.seed = first;
            settings.choice.match.team = chosen;
            const ::Team other = chosen == ::Team::HEAVEN ? ::Team::HELL : ::Team::HEAVEN;
            for (std::size_t i = 0; i < 4; ++i) {
                SCOPED_TRACE(first + i);
                const SimulateSettings kept = BatchMatchSettings(settings, {4, 1, false}, i);
                const SimulateSettings turned = BatchMatchSettings(settings, {4, 1, true}, i);
                EXPECT_EQ(kept.choice.seed, first + i);
                EXPECT_EQ(turned.choice.seed, first + i);
                EXPECT_EQ(kept.choice.match.team, chosen);
                EXPECT_EQ(turned.choice.match.team, (first + i) % 2 == 0 ? other : chosen);
            }
        }
}

}  // namespace
