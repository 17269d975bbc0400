// The AI hero's own actuator: each decision lands on the hero's agent, target decider, model and
// ability models, and with no hero left nothing happens.
#include <gtest/gtest.h>

#include <array>

#include "ai/AITestMatch.h"
#include "ai/DirectHeroAIActuator.h"
#include "core/interfaces/ILaneNPC.h"

namespace {

using VYR::Actor::AI::DirectHeroAIActuator;
using VYR::Actor::Hero::VYR_Hero_Actor;
using vyr_test::AIMatch;

// Calls the actuator directly, without waiting for the decision loop, and reads the effect from
// the hero's agent, target, aim and ability counters. The actuator asks a getter for its hero,
// which lets the last test give it none. Targets are set or cleared by hand between calls, so each
// result can be traced to the call just before it.
constexpr std::array<VYR_ETargetDescription, 1> kHeroesFirst{VYR_ETargetDescription::Hero};

// The getter holds a reference to the hero, so the hero must outlive the actuator returned here.
DirectHeroAIActuator Driving(VYR_Hero_Actor& hero) {
    return DirectHeroAIActuator([&hero] { return &hero; });
}

TEST_F(AIMatch, DirectActuatorWalksStopsAndRetargetsThroughTheHerosOwnParts) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, "AI_Hero_AdaeHuman");
    VYR_Hero_Actor& enemy = StillEnemy(Team::HELL, hero);
    world.Step(0.02f);
    DirectHeroAIActuator actuator = Driving(hero);

    actuator.MoveTo(enemy.Transform().Position());
    EXPECT_TRUE(Agent(hero).HasPath());
    actuator.Stop();
    EXPECT_FALSE(Agent(hero).HasPath());

    // Starting from no target shows that the one found below came from Retarget.
    ASSERT_EQ(actuator.Target(), nullptr);
    actuator.Retarget(kHeroesFirst);
    EXPECT_EQ(hero.TargetInRange(), &enemy) << "the decider picks the enemy 2 units away";
    EXPECT_EQ(actuator.Target(), &enemy);

    hero.SetTargetInRange(nullptr);
    actuator.TakeLaneTarget(&enemy);
    EXPECT_EQ(hero.TargetInRange(), &enemy);
}

TEST_F(AIMatch, DirectActuatorAimsAtTheTargetThenLaunchesTheAbility) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, "AI_Hero_AdaeHuman", 1);
    VYR_Hero_Actor& enemy = StillEnemy(Team::HELL, hero);
    world.Step(0.02f);
    // Request aims at the hero's current target, so the target has to be set before it.
    hero.SetTargetInRange(&enemy);
    DirectHeroAIActuator actuator = Driving(hero);

    actuator.Request(&Kit(0));
    EXPECT_EQ(Kit(0).requests, 1);
    EXPECT_TRUE(hero.IsAbilityLaunchAimed());
    const glm::vec3 toEnemy = enemy.Transform().Position() - hero.Transform().Position();
    const glm::vec2 aim = hero.AbilityLaunchDirection();
    // The launch direction is flat: its y stands for world z. A positive dot product only asks for
    // less than 90 degrees between aim and enemy.
    EXPECT_GT(aim.x * toEnemy.x + aim.y * toEnemy.z, 0.0f) << "aimed towards the target";

    actuator.Request(nullptr);
    EXPECT_EQ(Kit(0).requests, 1);
}

TEST_F(AIMatch, DirectActuatorLaneIsTheAIHerosOwnAndMidForAPlayerModel) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Jelina, "AI_Hero_JelinaHuman");
    VYR_Hero_Actor& player = StillEnemy(Team::HELL, hero);
    auto* lane = hero.GetComponent<ILaneNPC>();
    ASSERT_NE(lane, nullptr);
    // Bot differs from the Mid that a hero without a lane of its own reports, so the two
    // expectations cannot pass for the same reason.
    lane->SetLane(VYR::Tower::TowerLane::Bot);
    EXPECT_EQ(Driving(hero).Lane(), VYR::Tower::TowerLane::Bot);
    EXPECT_EQ(Driving(player).Lane(), VYR::Tower::TowerLane::Mid);
}

TEST_F(AIMatch, DirectActuatorWithoutAHeroDoesNothing) {
    VYR_Hero_Actor& hero = AIHero(Heroes::Adae, "AI_Hero_AdaeHuman", 1);
    DirectHeroAIActuator actuator([] { return static_cast<VYR_Hero_Actor*>(nullptr); });
    actuator.MoveTo({1.0f, 0.0f, 1.0f});
    actuator.Stop();
    actuator.Retarget(kHeroesFirst);
    actuator.TakeLaneTarget(&hero);
    // The ability is handed in directly, so it can be launched without a hero; only the aiming has
    // nothing to work on.
    actuator.Request(&Kit(0));
    EXPECT_EQ(actuator.Target(), nullptr);
    EXPECT_EQ(actuator.Lane(), VYR::Tower::TowerLane::Mid);
    EXPECT_EQ(Kit(0).requests, 1) << "the ability's own request still goes out";
}

}  // namespace
