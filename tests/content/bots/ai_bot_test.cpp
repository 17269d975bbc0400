#include "content/bots/ai_bot.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"
#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "actors/monster/VYR_RiverMonster_Actor.h"
#include "content/match/match_session.h"
#include "content/match/shared_assets.h"
#include "platform/log/log.h"
#include "support/case_names.h"

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

struct BotCase {
    const char* name;
    ::Heroes hero;
    ::Team team;
};
using vyr_test::PrintTo;

bool AnyKitAbilityOnCooldown(
    const VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& w) {
    for (const auto& ref : w.HeroAbilities())
        if (const auto* a = ref.Get(); a && a->IsOnCooldown()) return true;
    return false;
}

}  // namespace

class AIBotTest : public ::testing::TestWithParam<BotCase> {};

// One match without AI heroes (lane units only): the bot's hero walks out to its lane, fights
// there, casts through the bar, and once brought low flees towards its own side.
TEST_P(AIBotTest, PlaysItsLaneThroughTheStickAndTheBar) {
    platform::World world({.seed = 3});
    MatchOptions options{VYR_DATA_DIR, GetParam().hero, GetParam().team};
    options.allies.clear();
    const MatchStart start = StartMatch(world, options);
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    auto* hero = start.localHero->GetComponent<VYR_Hero_Actor>();
    const auto* wrapper =
        start.localHero
            ->GetComponent<VYR::Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
    ASSERT_NE(wrapper, nullptr);
    AIBot& bot =
        AddAIBotWithBar(world, *start.localHero, GetParam().hero, VYR::Tower::TowerLane::Mid);
    const glm::vec2 home = hero->Position();

    platform::LogCapture log;
    float farthest = 0.0f;
    bool hitEnemy = false;
    bool cast = false;
    bool lowered = false;
    glm::vec2 fledFrom{0.0f};
    float fleeAt = -1.0f;
    float homeDistanceAfterFlight = -1.0f;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        world.Step(1.0f / 60);
        const float t = static_cast<float>(frame) / 60.0f;
        farthest = std::max(farthest, glm::distance(home, hero->Position()));
        hitEnemy = hitEnemy || hero->LastEnemyHit() != nullptr;
        cast = cast || AnyKitAbilityOnCooldown(*wrapper);
        // Brought low once it has fought for a while: its next decision in range must flee.
        if (hitEnemy && cast && !lowered && hero->IsAlive()) {
            hero->SetHitPoint(hero->MaxHitPoint() / 5);
            lowered = true;
        }
        if (fleeAt < 0.0f && log.Contains("FLEEING")) {
            fleeAt = t;
            fledFrom = hero->Position();
        }
        // The walk before the recall's channel (5 s); an attack loop still running at the
        // start may hold the hero for a swing or two.
        if (fleeAt >= 0.0f) {
            const float d = glm::distance(home, hero->Position());
            homeDistanceAfterFlight =
                homeDistanceAfterFlight < 0.0f ? d : std::min(homeDistanceAfterFlight, d);
            if (t >= fleeAt + 5.0f) break;
        }
    }
    EXPECT_GT(farthest, 30.0f) << "walked out to its lane";
    EXPECT_TRUE(hitEnemy) << "damaged an enemy";
    EXPECT_TRUE(cast) << "cast a kit ability";
    EXPECT_GT(bot.CastTouches(), 0) << "casts came from touches on the bar";
    ASSERT_GE(fleeAt, 0.0f) << "fled when low";
    EXPECT_LT(homeDistanceAfterFlight, glm::distance(home, fledFrom) - 1.0f)
        << "walked back towards its own side; home (" << home.x << ", " << home.y
        << "), fled from (" << fledFrom.x << ", " << fledFrom.y << "), now (" << hero->Position().x
        << ", " << hero->Position().y << ")";
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, AIBotTest,
                         ::testing::Values(BotCase{"AdaeHeaven", ::Heroes::Adae, ::Team::HEAVEN},
                                           BotCase{"JelinaHell", ::Heroes::Jelina, ::Team::HELL}),
                         vyr_test::CaseName<BotCase>);

// Swings as an AI hero swings: a decision that finds its target beyond reach walks to it and
// presses nothing (pressing attack to pick a target would slash at thin air); in reach, one press
// per decision.
TEST(AIBotCadence, WalksToATargetOutOfReachAndSwingsOncePerDecisionInReach) {
    platform::World world({.seed = 5});
    MatchOptions options{VYR_DATA_DIR, ::Heroes::Adae, ::Team::HEAVEN};
    options.allies.clear();
    const MatchStart start = StartMatch(world, options);
    ASSERT_NE(start.localHero, nullptr) << start.status.Message();
    auto* hero = start.localHero->GetComponent<VYR_Hero_Actor>();
    AIBot& bot =
        AddAIBotWithBar(world, *start.localHero, ::Heroes::Adae, VYR::Tower::TowerLane::Mid);
    // The first decision (at 5 s) sets off towards the lane's enemy tower; a river monster is
    // then put 6 units ahead on that way: the only enemy in sight (the waves are far).
    for (int frame = 0; frame < 60 * 5 + 30; ++frame) world.Step(1.0f / 60);
    const VYR::Actor::ITargettable* tower = bot.Target();
    ASSERT_NE(tower, nullptr) << "walks its lane";
    const glm::vec3 from = hero->Transform().Position();
    glm::vec3 way = tower->Transform().Position() - from;
    way.y = 0.0f;
    platform::GameObject& pit = world.CreateObject("CadenceMonsterSpot");
    pit.transform().SetPosition(from + glm::normalize(way) * 6.0f);
    auto* monster = SharedAssets::Of(world)->riverMonster.factory->InstantiateRiverMonster(
        world, pit.transform());
    ASSERT_NE(monster, nullptr);

    const auto attackTouches = [&] { return bot.Touches() - bot.CastTouches() - bot.LevelUps(); };
    const float reach = hero->AutoAttackRange();
    int pressed = 0;
    float nearest = 1e9f;
    float firstPressAt = -1.0f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        world.Step(1.0f / 60);
        const float distance =
            glm::distance(hero->Transform().Position(), monster->Transform().Position());
        nearest = std::min(nearest, distance);
        if (attackTouches() > pressed) {
            pressed = attackTouches();
            if (firstPressAt < 0.0f) firstPressAt = distance;
        }
    }
    EXPECT_LT(nearest, reach) << "walked into reach";
    ASSERT_GE(pressed, 3) << "swung at it";
    EXPECT_LT(firstPressAt, reach + 0.5f) << "no press before it was in reach";
    EXPECT_LE(pressed, 12) << "at most one press a decision (one a second)";
}
