#include "content/bots/lane_walker_bot.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "actors/hero/VYR_Hero_Actor.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "support/case_names.h"

using namespace VYR::Content;

class LaneWalkerBotTest : public ::testing::TestWithParam<::Team> {};

TEST_P(LaneWalkerBotTest, WalksTheLaneToTheEnemyBaseAndBackThroughTheStick) {
    platform::World world({.seed = 5});
    const MatchStart start = StartMatch(world, {VYR_DATA_DIR, ::Heroes::Adae, GetParam()});
    ASSERT_NE(start.localHero, nullptr) << start.error;
    auto* hero = start.localHero->GetComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    auto& bot = start.localHero->AddComponent<LaneWalkerBot>();
    bot.route = LaneRoute(*SharedAssets::Of(world)->map, GetParam(), 1);
    ASSERT_GE(bot.route.size(), 2u);

    float closestToEnemyEnd = 1e9f;
    bool moved = false;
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

INSTANTIATE_TEST_SUITE_P(BothTeams, LaneWalkerBotTest,
                         ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         vyr_test::EnumCaseName<::Team>);
