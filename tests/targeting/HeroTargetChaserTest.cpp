/*
 * Checks how a hero walks into attack range of its target and what ends the walk. The fixture adds
 * navigation first; Hero then builds a hero with its range and chaser and keeps pointers to the
 * parts the tests inspect, and Enemy supplies targets. Setting a target starts a chase, or leaves
 * the hero standing if the target is dead or already in range. Physics steps carry the chase on,
 * and in them it notices steering, a death or a lost target.
 */
#include <gtest/gtest.h>

#include "core/TestFighter.h"
#include "movement/MovementTestScene.h"
#include "targeting/hero/VYR_Hero_TargetChaser_Controller.h"

namespace vyr_test {
namespace {

using movement_test::HeroOptions;
using movement_test::MovementScene;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Controllers::Attack::VYR_Hero_TargetChaser_Controller;

class HeroTargetChaserTest : public ::testing::Test {
  protected:
    void SetUp() override { scene.AddNavigation(); }

    // Replaces the stored hero, chaser and agent, so the helpers work on the latest hero. Call it
    // before RunChase or DistanceTo, since those pointers start as null.
    VYR_Hero_Actor& Hero(bool ai, float attackRange = 2.0f) {
        HeroOptions options;
        options.ai = ai;
        options.position = {0, 0, -10};
        // The range is set before the chaser is added, so the chaser can read it from the start.
        // It is captured by value, so the callback holds its own copy.
        options.extra = [attackRange](platform::GameObject& o) {
            o.GetComponent<VYR_Hero_Actor>()->SetAutoAttackRange(attackRange);
            o.AddComponent<VYR_Hero_TargetChaser_Controller>();
        };
        hero = &scene.MakeHero(options);
        chaser = hero->GetComponent<VYR_Hero_TargetChaser_Controller>();
        agent = hero->GetComponent<platform::NavAgent>();
        return *hero;
    }
    TestFighter& Enemy(glm::vec3 position) {
        platform::GameObject& o = scene.world.CreateObject("enemy");
        o.transform().SetPosition(position);
        auto& unit = o.AddComponent<TestFighter>();
        unit.SetTeam(Team::HEAVEN);
        unit.SetMaxHitPoint(100);
        unit.SetHitPoint(100);
        return unit;
    }
    /// Runs physics steps until the chase ends (or `seconds` pass).
    bool RunChase(float seconds = 10.0f) {
        // The limit counts simulated time, one Dt for each step, so a chase that never ends cannot
        // hang the test.
        for (float t = 0; t < seconds && chaser->IsChaseRunning(); t += scene.Dt())
            scene.world.RunPhysicsStep();
        // False means the time ran out with the chase still going.
        return !chaser->IsChaseRunning();
    }
    float DistanceTo(const TestFighter& unit) const {
        return glm::distance(hero->Transform().Position(), unit.transform().Position());
    }

    MovementScene scene;
    VYR_Hero_Actor* hero = nullptr;
    VYR_Hero_TargetChaser_Controller* chaser = nullptr;
    platform::NavAgent* agent = nullptr;
};

TEST_F(HeroTargetChaserTest, AgentStopsHalfAUnitInsideAttackRange) {
    Hero(false, 2.0f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 1.5f);
    hero->SetAutoAttackRange(3.0f);  // grown with a level
    // Setting a target brings the stopping distance up to date with the larger range: 3.0 - 0.5 =
    // 2.5.
    hero->SetTargetInRange(&Enemy({10, 0, -10}));
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 2.5f);
}

TEST_F(HeroTargetChaserTest, ShortRangeNeverGivesANegativeStoppingDistance) {
    Hero(false, 0.25f);
    // Half a unit less than 0.25 would be -0.25, so the result is held at zero.
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.0f);
}

TEST_F(HeroTargetChaserTest, WalksIntoAttackRangeThenStops) {
    Hero(false);
    TestFighter& enemy = Enemy({10, 0, -10});
    hero->SetTargetInRange(&enemy);
    EXPECT_TRUE(chaser->IsChaseRunning());
    EXPECT_TRUE(hero->IsChasing());
    EXPECT_TRUE(hero->IsMoving());
    EXPECT_TRUE(agent->HasPath());
    // The hero stands at x = 0 and the enemy at x = 10 with the same z, so facing it means a
    // forward x near 1. No step has run yet.
    EXPECT_GT(hero->Transform().Forward().x, 0.99f) << "turned towards the target at once";
    ASSERT_TRUE(RunChase());
    EXPECT_LE(DistanceTo(enemy), 2.0f);
    // The agent aims to stop at 2.0 - 0.5 = 1.5; the bounds of 1.0 and 2.0 leave half a unit on
    // either side.
    EXPECT_GT(DistanceTo(enemy), 1.0f) << "halted about half a unit inside range";
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(HeroTargetChaserTest, TargetAlreadyInRangeIsNotChased) {
    Hero(false);
    // The enemy is 1.5 away, inside the range of 2.0.
    hero->SetTargetInRange(&Enemy({1.5f, 0, -10}));
    EXPECT_FALSE(chaser->IsChaseRunning());
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(HeroTargetChaserTest, DeadTargetIsDropped) {
    Hero(false);
    TestFighter& enemy = Enemy({10, 0, -10});
    enemy.SetHitPoint(0);
    hero->SetTargetInRange(&enemy);
    // Checked without a physics step: the dead target is refused in the change itself.
    EXPECT_EQ(hero->TargetInRange(), nullptr);
    EXPECT_FALSE(chaser->IsChaseRunning());
}

TEST_F(HeroTargetChaserTest, PlayerSteeringEndsTheChase) {
    Hero(false);
    hero->SetTargetInRange(&Enemy({10, 0, -10}));
    scene.world.RunPhysicsStep();
    hero->SetIsBeingControlled(true);
    // The chase learns of the steering during a step, so the checks need this one.
    scene.world.RunPhysicsStep();
    EXPECT_FALSE(chaser->IsChaseRunning());
    EXPECT_FALSE(hero->IsChasing());
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(HeroTargetChaserTest, ChaseEndsWhenTheTargetDiesOrIsDropped) {
    Hero(false);
    TestFighter& first = Enemy({10, 0, -10});
    hero->SetTargetInRange(&first);
    scene.world.RunPhysicsStep();
    first.SetHitPoint(0);
    scene.world.RunPhysicsStep();
    EXPECT_FALSE(chaser->IsChaseRunning());

    // The same hero has to be able to chase again after a target's death. This time the target is
    // cleared instead of killed.
    hero->SetTargetInRange(&Enemy({-10, 0, -10}));
    scene.world.RunPhysicsStep();
    hero->SetTargetInRange(nullptr);
    scene.world.RunPhysicsStep();
    EXPECT_FALSE(chaser->IsChaseRunning());
    EXPECT_FALSE(hero->IsMoving());
}

TEST_F(HeroTargetChaserTest, PlayerSwitchesToTheNewTargetAnAIKeepsItsChase) {
    for (bool ai : {false, true}) {
        SCOPED_TRACE(ai ? "AI" : "player");
        Hero(ai);
        TestFighter& first = Enemy({10, 0, -10});
        TestFighter& second = Enemy({-10, 0, -10});
        hero->SetTargetInRange(&first);
        scene.world.RunPhysicsStep();
        hero->SetTargetInRange(&second);
        // Ten steps give the chase time to send the agent elsewhere. The player's hero then heads
        // for x = -10, while the AI hero still heads for x = 10.
        scene.Steps(10);
        const glm::vec3 heading = agent->Destination();
        EXPECT_NEAR(heading.x, ai ? 10.0f : -10.0f, 0.3f);
        EXPECT_TRUE(chaser->IsChaseRunning());
        // Removes this hero before the next pass builds its own; the stored pointers are stale
        // until Hero replaces them.
        scene.world.Destroy(hero->gameObject());
        scene.world.RunPhysicsStep();
    }
}

TEST_F(HeroTargetChaserTest, DisablingLetsGoOfTheHero) {
    Hero(false);
    hero->SetTargetInRange(&Enemy({10, 0, -10}));
    chaser->SetEnabled(false);
    // No step runs after disabling, so the chase, the moving state and the path all have to be
    // cleared within SetEnabled.
    EXPECT_FALSE(chaser->IsChaseRunning());
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(agent->HasPath());
    chaser->SetEnabled(true);
    // The new enemy is 10 away, well out of range, so a chase must start if the chaser listens
    // again.
    hero->SetTargetInRange(&Enemy({0, 0, 0}));
    EXPECT_TRUE(chaser->IsChaseRunning());
}

}  // namespace
}  // namespace vyr_test
