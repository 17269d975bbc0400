/*
 * Starts real matches with different heroes, sides and ally lists and checks which AI heroes
 * appear, in what order and on which team. Each case is one set of options with the exact list it
 * should produce. The world is stepped once between starting the match and reading the teams,
 * since an AI hero does not know its side before that.
 */
#include "content/match/ally_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/match/match_session.h"
#include "support/case_names.h"

using namespace VYR::Content;

namespace {

using vyr_test::PrintTo;

struct PlacementCase {
    const char* name;
    ::Heroes hero;
    ::Team team;
    // Hero names without a side; each one listed yields a Human hero for HEAVEN followed by an
    // Evil hero for HELL.
    std::vector<std::string> allies;
    std::vector<std::pair<std::string, ::Team>> expected;  ///< AI heroes in the order placed
};

class AllyPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(AllyPlacement, EachAllyOnBothSidesAndTheEnemyGetsACopyOfThePlayersHero) {
    const PlacementCase& c = GetParam();
    // A fixed seed makes the run repeatable.
    platform::World world({.seed = 3});
    MatchOptions options{VYR_DATA_DIR, c.hero, c.team};
    options.allies = c.allies;
    const MatchStart start = StartMatch(world, options);
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    world.Step(1.0f / 60);  // the side by name is taken when the AI hero starts

    std::vector<std::pair<std::string, ::Team>> placed;
    // Heroes counted per side: index 0 is HEAVEN and index 1 is HELL.
    int sides[2] = {0, 0};
    for (platform::GameObject* ai : start.allies) {
        const auto* model = ai->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
        ASSERT_NE(model, nullptr);
        placed.emplace_back(ai->Name(), model->Team());
        ++sides[model->Team() == ::Team::HEAVEN ? 0 : 1];
    }
    // Comparing whole lists checks names, teams and order together, and also catches a hero too
    // many.
    EXPECT_EQ(placed, c.expected);
    ++sides[c.team == ::Team::HEAVEN ? 0 : 1];  // the player
    // With Jelina for HELL and Adae as ally, HEAVEN has AdaeHuman and the opponent, and HELL has
    // AdaeEvil and the player: 2 against 2. Without allies no opponent is placed either, so the
    // player stands alone and the sides cannot be equal.
    if (!c.allies.empty()) {
        EXPECT_EQ(sides[0], sides[1]) << "as many heroes a side";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Matches, AllyPlacement,
    ::testing::Values(PlacementCase{"DefaultAdaeForHeaven",
                                    ::Heroes::Adae,
                                    ::Team::HEAVEN,
                                    {"Adae", "Jelina"},
                                    {{"AI_Hero_AdaeHuman", ::Team::HEAVEN},
                                     {"AI_Hero_AdaeEvil", ::Team::HELL},
                                     {"AI_Hero_JelinaHuman", ::Team::HEAVEN},
                                     {"AI_Hero_JelinaEvil", ::Team::HELL},
                                     {"AI_Hero_AdaeEvilOpponent", ::Team::HELL}}},
                      PlacementCase{"JelinaForHellWithOneAlly",
                                    ::Heroes::Jelina,
                                    ::Team::HELL,
                                    {"Adae"},
                                    {{"AI_Hero_AdaeHuman", ::Team::HEAVEN},
                                     {"AI_Hero_AdaeEvil", ::Team::HELL},
                                     {"AI_Hero_JelinaHumanOpponent", ::Team::HEAVEN}}},
                      PlacementCase{
                          "NoAlliesIsALoneHero", ::Heroes::Jelina, ::Team::HEAVEN, {}, {}}),
    vyr_test::CaseName<PlacementCase>);

}  // namespace
