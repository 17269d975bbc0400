// The AI heroes' decision loop on the real match scene: timing, casts, flight, lane and side.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ai/AITestMatch.h"
#include "ai/VYR_AI_LaneAssigner_Controller.h"
#include "ai/VYR_Adae_CharacterAI_Controller.h"
#include "ai/VYR_EvilHumanTeam_Controller.h"
#include "ai/VYR_Jelina_CharacterAI_Controller.h"
#include "core/interfaces/ILaneNPC.h"
#include "platform/log/log.h"
#include "support/case_names.h"

namespace {

using VYR::Actor::AI::VYR_Abs_CharacterAI_Controller;
using VYR::Actor::Hero::VYR_Hero_Actor;
using vyr_test::AIMatch;

// Runs AI heroes in the match scene and checks what their decision loop does at known simulated
// times. The tests share one rhythm: build the heroes, run to 4.9 s, just short of the first
// decision, set up target, range or hit points, then run past the decisions under test and read
// counters. Decisions come at about 5 s and then once a second, so nearly every time limit here
// follows from that. The side comes from the object's name, so an enemy's team has to be the
// opposite of the one in the hero's name.
VYR_Abs_CharacterAI_Controller& Decisions(VYR_Hero_Actor& hero) {
    return *hero.gameObject().GetComponent<VYR_Abs_CharacterAI_Controller>();
}

// Puts `enemy` as the target, just inside auto-attack range.
void InRange(VYR_Hero_Actor& hero, VYR_Hero_Actor& enemy) {
    // The target goes in first because the range on the next line is measured to it. The range is
    // then fixed, so a hero that moves more than 0.1 further away falls out of it.
    hero.SetTargetInRange(&enemy);
    hero.SetAutoAttackRange(hero.DistanceFromTarget() + 0.1f);
}

TEST_F(AIMatch, FirstDecisionAtFiveSecondsThenOnePerSecond) {
    // Jelina: Adae waits one more physics step after each turn towards the tower.
    VYR_Hero_Actor& hero = AIHero(Heroes::Jelina, "AI_Hero_JelinaHuman");
    RunUntil(4.9);
    EXPECT_EQ(Decisions(hero).Decisions(), 0);
    EXPECT_FALSE(Decisions(hero).Once());
    RunUntil(5.05);
    EXPECT_EQ(Decisions(hero).Decisions(), 1);
    RunUntil(6.05);
    RunUntil(10.05);
    // Decisions at about 5, 6, 7, 8, 9 and 10 s make six by 10.05 s.
    EXPECT_EQ(Decisions(hero).Decisions(), 6);
    EXPECT_NE(hero.TargetInRange(), nullptr) << "walks towards its lane's enemy tower";
}

TEST_F(AIMatch, CastsPileUpOnePerDecisionWhileInRange) {
    // Adae's two casts request ability 0 or the stance (1) after 5-9 s: every decision in
    // range starts one, so after six decisions and the longest wait there are six requests.
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, "AI_Hero_AdaeHuman", 7);
    VYR_Hero_Actor& enemy = StillEnemy(Team::HELL, hero);
    RunUntil(4.9);
    InRange(hero, enemy);
    RunUntil(10.05);
    // The range was set once at 4.9 s, so this confirms that the pair has not drifted apart over
    // the six decisions.
    ASSERT_LT(hero.DistanceFromTarget(), hero.AutoAttackRange());
    EXPECT_EQ(Decisions(hero).Decisions(), 6);
    hero.SetAutoAttackRange(0.0f);  // out of range from here on: no new casts
    // The last cast in range starts at about 10 s and waits at most 9 s, so it is out by about 19
    // s, well before this limit of 21.15 s.
    RunUntil(10.05 + 9.0 + 2.1);
    EXPECT_EQ(Kit(0).requests + Kit(1).requests, 6);
    // The sum alone would also hold if all six requests went to one ability; these two lines
    // demand that both choices come up.
    EXPECT_GT(Kit(0).requests, 0);
    EXPECT_GT(Kit(1).requests, 0);
    EXPECT_EQ(Kit(2).requests + Kit(3).requests, Kit(1).requests) << "one sub-ability per stance";
    for (std::size_t warp = 4; warp < 7; ++warp)
        EXPECT_EQ(Kit(warp).requests, 0) << "the warp stance is never requested: " << warp;
}

TEST_F(AIMatch, AdaeRequestsNothingWhenTheTargetIsNotItsFirstKind) {
    VYR_Hero_Actor& hero =
        AIHero(Heroes::Adae, "AI_Hero_AdaeHuman", 4, VYR_ETargetDescription::Minion);
    VYR_Hero_Actor& enemy = StillEnemy(Team::HELL, hero);
    RunUntil(4.9);
    InRange(hero, enemy);
    // Even with the longest wait of 9 s, a cast begun at the first decision would show by 14 s, so
    // a count of zero at 18 s is not just a cast still pending.
    RunUntil(18.0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Kit(i).requests, 0) << i;
}

struct FlightCase {
    const char* name;
    // Out of a maximum of 500, which the test sets for every case.
    std::int32_t hitPoint;
    bool flees;
};
using vyr_test::PrintTo;

class AIFlight : public AIMatch, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(AIFlight, FleesAtAFifthOfItsHitPoints) {
    // Capturing starts before the hero is built, so the line logged at the first decision is in
    // it.
    platform::LogCapture log;
    VYR_Hero_Actor& hero = AIHero(Heroes::Jelina, "AI_Hero_JelinaEvil");
    VYR_Hero_Actor& enemy = StillEnemy(Team::HEAVEN, hero);
    RunUntil(4.9);
    InRange(hero, enemy);
    // Without this, regeneration could lift 100 to 101 before the decision and turn the fleeing
    // case into the other one.
    hero.SetHitPointRegeneration(0);
    hero.SetMaxHitPoint(500);
    hero.SetHitPoint(GetParam().hitPoint);
    RunUntil(5.03);
    EXPECT_EQ(Decisions(hero).Decisions(), 1);
    EXPECT_EQ(log.Contains("FLEEING"), GetParam().flees);
    // Fleeing ends the decision loop, while a hero that stays keeps deciding.
    EXPECT_EQ(Decisions(hero).IsDeciding(), !GetParam().flees);
    if (!GetParam().flees) return;
    // Flight begins at about 5 s and lasts 20 s, so 24 s is still inside it and 25.2 s is just
    // past its end.
    RunUntil(24.0);
    EXPECT_EQ(Decisions(hero).Decisions(), 1) << "no decision while fleeing";
    RunUntil(25.2);
    EXPECT_TRUE(Decisions(hero).IsDeciding()) << "a new loop after 20 s";
}

// A fifth of 500 is 100, so the two cases stand on either side of the limit: 100 itself flees, 101
// does not.
INSTANTIATE_TEST_SUITE_P(HitPoints, AIFlight,
                         ::testing::Values(FlightCase{"AtHundredOfFiveHundred", 100, true},
                                           FlightCase{"AtHundredOneOfFiveHundred", 101, false}),
                         vyr_test::CaseName<FlightCase>);

struct QueenCase {
    const char* name;
    bool queen;
    VYR_ETargetDescription prefers;
    // Whether the casts that check their target go out, in either mode. With queen set it speaks
    // of kit places 1 and 3, without it of 0 and 2, so NoQueenPrefersMinion is true although only
    // the primaries are expected.
    bool secondariesRequested;
};

class JelinaQueen : public AIMatch, public ::testing::WithParamInterface<QueenCase> {};

TEST_P(JelinaQueen, QueenModeCastsOnlyAtTheirFirstKind) {
    const QueenCase& c = GetParam();
    VYR_Hero_Actor& hero = AIHero(Heroes::Jelina, "AI_Hero_JelinaHuman", 5, c.prefers);
    // A static_cast is not checked at run time, so the hero built above has to stay a Jelina.
    static_cast<VYR::Actor::Hero::VYR_Hero_Jelina_Actor&>(hero).SetIsQueenMode(c.queen);
    VYR_Hero_Actor& enemy = StillEnemy(Team::HELL, hero);
    // The enemy is a hero passed off as a minion, so a kit that prefers Minion matches it and one
    // that prefers Hero does not.
    enemy.SetTargetDescription(VYR_ETargetDescription::Minion);
    RunUntil(4.9);
    InRange(hero, enemy);
    RunUntil(12.0);
    EXPECT_EQ(Kit(1).requests + Kit(3).requests > 0, c.queen && c.secondariesRequested);
    EXPECT_EQ(Kit(0).requests + Kit(2).requests > 0, !c.queen && c.secondariesRequested)
        << "the primaries only outside queen mode";
    EXPECT_GT(Kit(4).requests, 0) << "the third cast checks no target";
}

INSTANTIATE_TEST_SUITE_P(
    TargetIsMinion, JelinaQueen,
    ::testing::Values(QueenCase{"QueenPrefersHero", true, VYR_ETargetDescription::Hero, false},
                      QueenCase{"QueenPrefersMinion", true, VYR_ETargetDescription::Minion, true},
                      QueenCase{"NoQueenPrefersMinion", false, VYR_ETargetDescription::Minion,
                                true},
                      QueenCase{"NoQueenPrefersHero", false, VYR_ETargetDescription::Hero, false}),
    vyr_test::CaseName<QueenCase>);

TEST_F(AIMatch, ADestroyedTowerSendsTheHeroToTheNextOne) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, "AI_Hero_AdaeHuman");
    auto& lane = dynamic_cast<ILaneNPC&>(hero);
    RunUntil(5.05);
    const auto& enemyLanes = *assets->minions.LaneMap(Team::HELL);
    VYR::Actor::ITargettable* first = enemyLanes.GetActiveTower(lane.Lane());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hero.TargetInRange(), first);
    auto* towers = enemyLanes.LaneOf(lane.Lane());
    // Two towers are needed so that one is left to walk to after the first is erased.
    ASSERT_GE(towers->Towers.size(), 2u);
    towers->Towers.erase(towers->Towers.begin());  // the first tower is pruned
    // With the target cleared, whatever is found at 6.05 s was chosen by the decision at about 6
    // s.
    hero.SetTargetInRange(nullptr);
    RunUntil(6.05);
    EXPECT_NE(hero.TargetInRange(), first);
    EXPECT_EQ(hero.TargetInRange(), enemyLanes.GetActiveTower(lane.Lane()));
}

struct AimCase {
    const char* name;
    const char* objectName;
    Team enemyTeam;
};
using vyr_test::PrintTo;

class AIAim : public AIMatch, public ::testing::WithParamInterface<AimCase> {};

// An AI hero has no aim input; its casts and slashes fly along the launch direction, so each
// request aims it at the target, whichever side the hero is on (HEAVEN's aim is mirrored).
TEST_P(AIAim, ARequestAimsAtTheTarget) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, GetParam().objectName);
    VYR_Hero_Actor& enemy = StillEnemy(GetParam().enemyTeam, hero);
    RunUntil(4.9);
    // Beside the hero, off its facing.
    const glm::vec3 at = hero.Transform().Position();
    // StillEnemy put the enemy 2 units along x; this moves it to 1.5 units along negative z, so an
    // aim left over from the old place would fail.
    Agent(enemy).Warp(at - glm::vec3(0.0f, 0.0f, 1.5f));
    RunUntil(4.95);
    InRange(hero, enemy);
    RunUntil(5.03);
    ASSERT_EQ(Decisions(hero).Decisions(), 1);
    const glm::vec2 toward = glm::normalize(enemy.Position() - hero.Position());
    // For unit vectors a dot product above 0.99 means less than about 8 degrees between them.
    EXPECT_GT(glm::dot(hero.AbilityLaunchDirection(), toward), 0.99f);
}

INSTANTIATE_TEST_SUITE_P(BothSides, AIAim,
                         ::testing::Values(AimCase{"Heaven", "AI_Hero_AdaeHuman", Team::HELL},
                                           AimCase{"Hell", "AI_Hero_AdaeEvil", Team::HEAVEN}),
                         vyr_test::CaseName<AimCase>);

struct LaneCase {
    const char* name;
    Heroes hero;
    AILane chosen;
    VYR::Tower::TowerLane lane;
};

class AILaneFromLoading : public AIMatch, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(AILaneFromLoading, TheHeroTakesItsKindsLane) {
    const LaneCase& c = GetParam();
    // The other kind's lane is set to something else, so reading the wrong field shows.
    assets->loadingData->AIAdaeLane = c.hero == Heroes::Adae ? c.chosen : AILane::Top;
    assets->loadingData->AIJelinaLane = c.hero == Heroes::Jelina ? c.chosen : AILane::Top;
    VYR_Hero_Actor& hero = AIHero(c.hero, std::string("AI_Hero_") + VYR::HeroName(c.hero) + "Evil");
    world.Step(0.02f);
    EXPECT_EQ(dynamic_cast<ILaneNPC&>(hero).Lane(), c.lane);
    EXPECT_EQ(hero.Team(), Team::HELL) << "the side from the name";
}

// Top is the filler for the other kind's field, so no case expects it: a hero reading the wrong
// field would land on Top and fail.
INSTANTIATE_TEST_SUITE_P(
    Lanes, AILaneFromLoading,
    ::testing::Values(
        LaneCase{"AdaeBot", Heroes::Adae, AILane::Bot, VYR::Tower::TowerLane::Bot},
        LaneCase{"AdaeMid", Heroes::Adae, AILane::Mid, VYR::Tower::TowerLane::Mid},
        LaneCase{"JelinaBot", Heroes::Jelina, AILane::Bot, VYR::Tower::TowerLane::Bot},
        LaneCase{"JelinaMid", Heroes::Jelina, AILane::Mid, VYR::Tower::TowerLane::Mid}),
    vyr_test::CaseName<LaneCase>);

struct NameCase {
    const char* name;
    const char* objectName;
    std::optional<Team> team;
};

class TeamByName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeamByName, TheNameGivesTheSide) {
    EXPECT_EQ(VYR::Actor::AI::TeamFromName(GetParam().objectName), GetParam().team);
}

// The mark may stand anywhere in the name, with text before or after it. A name without one gives
// no team instead of a default.
INSTANTIATE_TEST_SUITE_P(
    Names, TeamByName,
    ::testing::Values(NameCase{"AdaeHuman", "AI_Hero_AdaeHuman", Team::HEAVEN},
                      NameCase{"AdaeEvil", "AI_Hero_AdaeEvil(Clone)", Team::HELL},
                      NameCase{"JelinaHuman", "JelinaHuman", Team::HEAVEN},
                      NameCase{"JelinaEvil", "x_JelinaEvil", Team::HELL},
                      NameCase{"LaterMarkWins", "AdaeEvil_JelinaHuman", Team::HEAVEN},
                      NameCase{"NoMark", "AI_Hero_Adae", std::nullopt}),
    vyr_test::CaseName<NameCase>);

}  // namespace
