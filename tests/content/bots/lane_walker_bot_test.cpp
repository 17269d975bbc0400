/*
 * Walks a hero along its lane with a bot and checks the round trip, then checks on a hand-made map
 * how a route is cut short of enemy towers. LaneRoute supplies the waypoints from the team's own
 * end to the enemy's, and the bot follows them once they are assigned to it. Each test runs for
 * both teams, since the same road is walked in opposite directions.
 */
#include "content/bots/lane_walker_bot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/map/map_layout.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "support/case_names.h"

using namespace VYR::Content;

class LaneWalkerBotTest : public ::testing::TestWithParam<::Team> {};

TEST_P(LaneWalkerBotTest, WalksTheLaneToTheEnemyBaseAndBackThroughTheStick) {
    platform::World world({.seed = 5});
    const MatchStart start = StartMatch(world, {VYR_DATA_DIR, ::Heroes::Adae, GetParam()});
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    auto* hero = start.localHero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    // The enemy towers would shoot the walker down on the way: this is about the walk.
    hero->SetMaxHitPoint(1'000'000);
    // Set after the maximum, so that the hit points do not exceed it at any moment.
    hero->SetHitPoint(1'000'000);
    auto& bot = start.localHero->AddComponent<LaneWalkerBot>();
    bot.route = LaneRoute(*SharedAssets::Of(world)->map, GetParam(), 1);
    ASSERT_GE(bot.route.size(), 2u);

    // Tracked on every step because by the end of the loop the bot has turned round and is home
    // again.
    float closestToEnemyEnd = 1e9f;
    bool moved = false;
    // At most 9600 steps of 1/60 s, which is 160 s; the loop ends early at the first completed
    // round trip.
    for (int i = 0; i < 60 * 160 && bot.RoundTrips() == 0; ++i) {
        world.Step(1.0f / 60);
        closestToEnemyEnd =
            std::min(closestToEnemyEnd, glm::distance(hero->Position(), bot.route.back()));
        moved = moved || hero->IsMoving();
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(closestToEnemyEnd, bot.reachRadius);
    EXPECT_EQ(bot.RoundTrips(), 1) << "back home within 160 s";
    EXPECT_LE(glm::distance(hero->Position(), bot.route.front()), bot.reachRadius + 0.5f);
}

TEST_P(LaneWalkerBotTest, AStandOffRouteEndsOnTheRoadAtTheEdgeOfTheEnemysOuterTower) {
    MapLayout map;
    map.lanes[1].waypoints = {{-40, 0}, {0, 0}, {0, 40}};
    const bool heaven = GetParam() == ::Team::HEAVEN;
    // Both sides' towers on the middle stretch; only the enemy's count.
    const auto at = [](float x, float z) { return MapPoint{{x, z}, 0.0f, {}}; };
    const MapPoint away = at(100, 100);
    // The third argument of at() is not needed; the far point (100, 100) keeps the spare towers
    // well off the road, so they cannot cut it.
    map.lanes[1].towers[heaven ? kHeaven : kHell] = {at(-30, 0), away, away};
    map.lanes[1].towers[heaven ? kHell : kHeaven] = {at(0, 20), at(3, 0), away};
    const auto full = LaneRoute(map, GetParam(), 1);
    const auto cut = LaneRoute(map, GetParam(), 1, 5.0f);
    ASSERT_GE(cut.size(), 2u);
    // The last point is left out of the comparison because it is the cut itself, not a waypoint.
    // With a stand-off of 5 it lies at x = 3 - 5 = -2 for HELL and at z = 20 + 5 = 25 for HEAVEN.
    EXPECT_TRUE(std::equal(cut.begin(), cut.end() - 1, full.begin())) << "a prefix of the road";
    // HELL walks from (-40, 0) and first nears the tower at (3, 0); HEAVEN from (0, 40), the one
    // at (0, 20).
    const glm::vec2 expected = heaven ? glm::vec2(0, 25) : glm::vec2(-2, 0);
    EXPECT_LT(glm::distance(cut.back(), expected), 1e-3f);
    // A stand-off of zero leaves the route whole.
    EXPECT_EQ(LaneRoute(map, GetParam(), 1, 0.0f), full);
}

INSTANTIATE_TEST_SUITE_P(BothTeams, LaneWalkerBotTest,
                         ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);
