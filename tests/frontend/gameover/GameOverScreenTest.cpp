// The game-over screen: the outcome from the local side, the match time as m:ss, one filled
// scoreboard row per hero (the rest hidden), the towers left, and its two ways on.
#include <gtest/gtest.h>

#include "frontend/FrontendTestSupport.h"
#include "frontend/gameover/GameOverScreen.h"
#include "platform/scene/game_object.h"
#include "support/case_names.h"

using namespace VYR::Frontend;

namespace {

// Checks how a finished match is turned into what the player reads: winner and local team become
// an outcome, the outcome a title key, the seconds a clock text, and a MatchSummary the texts of
// the scoreboard. The outcome and the clock are tested as plain functions. The screen is tested in
// a small world whose text objects are wired by hand before Show is called, and whose scene loads
// are counted.
struct OutcomeCase {
    const char* name;
    ::Team winner;
    ::Team local;
    MatchOutcome outcome;
    const char* key;
};
using vyr_test::PrintTo;

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, IsReadFromTheLocalSide) {
    EXPECT_EQ(OutcomeFor(GetParam().winner, GetParam().local), GetParam().outcome);
    // The key is a C string, so its characters are compared and not its address.
    EXPECT_STREQ(GameOverScreen::TitleKey(GetParam().outcome), GetParam().key);
}

// The same HEAVEN win is read from both sides, giving Victory and Defeat. A NEUTRAL winner gives
// Draw even though it differs from the local team.
INSTANTIATE_TEST_SUITE_P(
    GameOver, Outcome,
    ::testing::Values(OutcomeCase{"heaven_wins_for_heaven", ::Team::HEAVEN, ::Team::HEAVEN,
                                  MatchOutcome::Victory, "Victory"},
                      OutcomeCase{"heaven_wins_for_hell", ::Team::HEAVEN, ::Team::HELL,
                                  MatchOutcome::Defeat, "Defeat"},
                      OutcomeCase{"hell_wins_for_hell", ::Team::HELL, ::Team::HELL,
                                  MatchOutcome::Victory, "Victory"},
                      OutcomeCase{"both_fell", ::Team::NEUTRAL, ::Team::HELL, MatchOutcome::Draw,
                                  "Draw"}),
    vyr_test::CaseName<OutcomeCase>);

TEST(GameOver, TheMatchClockDropsTheFraction) {
    // 639.9 is cut to 639 seconds, 10 minutes and 39; rounding would show 10:40. Seconds are
    // padded to two digits, and a negative time reads as zero.
    EXPECT_EQ(MatchClock(639.9), "10:39");
    EXPECT_EQ(MatchClock(5.0), "0:05");
    EXPECT_EQ(MatchClock(-3.0), "0:00");
}

TEST(GameOver, ShowFillsARowPerHeroAndHidesTheRest) {
    vyr_test::FrontendWorld fw{"gameover", {"HeroSelection", "MainMenu"}};
    platform::World& w = fw.world;
    auto& screen = w.CreateObject("screen").AddComponent<GameOverScreen>();
    screen.matchTime = &w.CreateObject("time").AddComponent<platform::ui::Text>();
    // Three rows for two heroes leave one row over, which Show has to hide.
    for (int r = 0; r < 3; ++r) {
        GameOverScreen::Row row;
        row.object = &w.CreateObject("row" + std::to_string(r));
        for (auto& cell : row.cells)
            cell = &w.CreateObject("cell").AddComponent<platform::ui::Text>();
        screen.rows.push_back(row);
    }
    MatchSummary summary;
    summary.outcome = MatchOutcome::Victory;
    // 125.2 seconds drop to 125, which is 2 minutes and 5 seconds.
    summary.seconds = 125.2;
    summary.rows = {{"Jelina", ::Team::HELL, true, {3, 1, 4, 27, 7, 1450}},
                    {"Adae", ::Team::HEAVEN, false, {1, 3, 0, 12, 5, 800}}};
    screen.Show(summary);
    EXPECT_EQ(screen.matchTime->GetText(), "2:05");
    // The name comes first, then the six numbers in the order they have in the summary row.
    const std::array<std::string, 7> first{"Jelina", "3", "1", "4", "27", "7", "1450"};
    for (std::size_t c = 0; c < first.size(); ++c)
        EXPECT_EQ(screen.rows[0].cells[c]->GetText(), first[c]) << "column " << c;
    EXPECT_EQ(screen.rows[1].cells[0]->GetText(), "Adae");
    EXPECT_TRUE(screen.rows[1].object->ActiveSelf());
    EXPECT_FALSE(screen.rows[2].object->ActiveSelf());

    // The count is read straight after the call, so the load has to be registered without running
    // a frame.
    screen.PlayAgain();
    EXPECT_EQ(fw.loads["HeroSelection"], 1);
    screen.GoToMainMenu();
    EXPECT_EQ(fw.loads["MainMenu"], 1);
}

}  // namespace
