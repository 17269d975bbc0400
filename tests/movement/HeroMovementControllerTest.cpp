/*
 * Checks how a hero turns and walks on stick input, how scripted translations move it, and what
 * holds it back. A test sets up a scene and a hero, writes a stick value or calls the movement
 * controller, advances fixed steps and compares position, facing and state. A stick leaving rest
 * and a valid TranslateHero call both make their first move at once, so expected distances count
 * one move more than the steps requested. Only the dash suite adds a navmesh, because its moves
 * have to meet a wall.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MovementTestScene.h"
#include "platform/log/log.h"
#include "support/case_names.h"

using namespace movement_test;

namespace {

using vyr_test::PrintTo;

constexpr float kEps = 1e-4f;

struct SteeringCase {
    const char* name;
    ::Team team;
    glm::vec2 input;
    glm::vec3 expectedDirection;  // world direction of the walk
};

class SteeringDirection : public ::testing::TestWithParam<SteeringCase> {};

TEST_P(SteeringDirection, TurnsAndWalksTowardsTheTeamsInputDirection) {
    const SteeringCase& c = GetParam();
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero({c.team});
    s.Stick(c.input);  // the first step runs at once, inside the write
    s.Steps(9);
    const glm::vec3 walked = hero.transform().Position();
    // One step from the stick write plus nine from Steps makes ten. The hero starts at the origin,
    // so its position is also the distance walked.
    EXPECT_NEAR(glm::length(walked), kHeroSpeed * s.Dt() * 10, kEps);
    EXPECT_NEAR(glm::dot(glm::normalize(walked), c.expectedDirection), 1.0f, kEps);
    EXPECT_NEAR(glm::dot(hero.transform().Forward(), c.expectedDirection), 1.0f, kEps);
    // Direction holds the input after the team flip: {1, 0} becomes {-1, 0} for HEAVEN and stays
    // {1, 0} for HELL.
    EXPECT_EQ(hero.Direction(), c.team == ::Team::HEAVEN ? -c.input : c.input);
    EXPECT_TRUE(hero.IsMoving());
    EXPECT_TRUE(hero.IsBeingControlled());
}

INSTANTIATE_TEST_SUITE_P(
    Movement, SteeringDirection,
    ::testing::Values(SteeringCase{"HeavenRight", ::Team::HEAVEN, {1, 0}, {-1, 0, 0}},
                      SteeringCase{"HellRight", ::Team::HELL, {1, 0}, {1, 0, 0}},
                      SteeringCase{"HeavenUp", ::Team::HEAVEN, {0, 1}, {0, 0, -1}},
                      SteeringCase{"HellUp", ::Team::HELL, {0, 1}, {0, 0, 1}}),
    vyr_test::CaseName<SteeringCase>);

TEST(HeroMovement, PlayerSetUpMakesTheHeroControllable) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    EXPECT_TRUE(hero.IsControllable());
    EXPECT_TRUE(hero.IsMovable());
    EXPECT_TRUE(hero.IsRotatable());
}

TEST(HeroMovement, ReleaseStopsAtOnceAndClearsControl) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    int movingEvents = 0;
    auto sub = hero.OnIsMoving().Subscribe([&](bool) { ++movingEvents; });
    s.Stick({0.5f, 0.5f});
    s.Steps(5);
    ASSERT_TRUE(hero.IsMoving());
    // No Steps call comes before the checks, so the release has to take effect inside the stick
    // write, not on the next physics step.
    s.Stick({0, 0});
    EXPECT_FALSE(hero.IsMoving());
    EXPECT_FALSE(hero.IsBeingControlled());
    EXPECT_FALSE(MovementScene::Movement(hero).IsSteering());
    const glm::vec3 stoppedAt = hero.transform().Position();
    s.Steps(10);
    EXPECT_EQ(hero.transform().Position(), stoppedAt);
    EXPECT_EQ(movingEvents, 2);  // true once, false once
}

// With rotation speed r a step leaves (1 - r) of the angle still to go. Here r is 0.25 and the
// target is 90 degrees off: 67.5 remain after the first step and 50.625 after the second, so the
// yaw reads 22.5 and then 39.375.
TEST(HeroMovement, RotationSpeedTurnsThatShareOfTheRemainingAnglePerStep) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();  // HELL, facing +z
    MovementScene::Movement(hero).SetRotationSpeed(0.25f);
    float remaining = 90.0f;
    glm::vec3 previous = hero.transform().Position();
    s.Stick({1, 0});  // target: +x
    for (int step = 0; step < 6; ++step) {
        // Step 0 already ran inside the Stick call; advancing here as well would put the yaw one
        // step ahead of the expected value.
        if (step > 0) s.Steps(1);
        remaining *= 0.75f;
        const glm::vec3 forward = hero.transform().Forward();
        EXPECT_NEAR(YawOf(forward), 90.0f - remaining, 1e-3f) << "step " << step;
        // The walk follows the facing of this step, not the input direction.
        const glm::vec3 moved = hero.transform().Position() - previous;
        EXPECT_NEAR(glm::dot(moved, forward), kHeroSpeed * s.Dt(), kEps);
        EXPECT_NEAR(glm::length(moved), kHeroSpeed * s.Dt(), kEps);
        previous = hero.transform().Position();
    }
    // About 16 degrees are left after six steps (90 * 0.75^6). One step closes them after the
    // reset, so the default speed turns the whole way at once.
    MovementScene::Movement(hero).ResetRotationSpeed();
    s.Steps(1);
    EXPECT_NEAR(YawOf(hero.transform().Forward()), 90.0f, 1e-3f);
}

TEST(HeroMovement, UncontrollableOrDeadHeroKeepsItsDirectionButStands) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    s.Stick({1, 0});
    s.Steps(2);
    ASSERT_TRUE(hero.IsMoving());
    hero.SetIsControllable(false);
    s.Steps(1);
    const glm::vec3 heldAt = hero.transform().Position();
    s.Steps(5);
    EXPECT_EQ(hero.transform().Position(), heldAt);
    EXPECT_FALSE(hero.IsMoving());
    EXPECT_TRUE(hero.IsBeingControlled());  // the player still steers
    EXPECT_EQ(hero.Direction(), glm::vec2(1, 0));

    // Control comes back first, with the stick still held, so only the zero hit points can keep
    // the hero in place.
    hero.SetIsControllable(true);
    hero.SetHitPoint(0);
    s.Steps(5);
    EXPECT_EQ(hero.transform().Position(), heldAt);
}

TEST(HeroMovement, MovableAndRotatableFlagsGateTheirPartOfTheStep) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    // Set before the stick moves, because the first step runs inside that write and would
    // otherwise shift the hero off the origin.
    hero.SetIsMovable(false);
    s.Stick({1, 0});
    s.Steps(3);
    EXPECT_EQ(hero.transform().Position(), glm::vec3(0.0f));
    EXPECT_NEAR(YawOf(hero.transform().Forward()), 90.0f, 1e-3f);
    // IsMoving reports the steering, not a change of position: it is true although the hero is
    // still at the origin.
    EXPECT_TRUE(hero.IsMoving());

    hero.SetIsMovable(true);
    hero.SetIsRotatable(false);
    s.Stick({-1, 0});  // still held: no new start, the value changes
    s.Steps(3);
    EXPECT_NEAR(YawOf(hero.transform().Forward()), 90.0f, 1e-3f);
    // The stick points to -x but the facing is locked at +x, and the walk goes along the facing,
    // so x grows.
    EXPECT_GT(hero.transform().Position().x, 0.0f);
}

TEST(HeroMovement, AiHeroIgnoresInput) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, true});
    s.Stick({1, 0});
    s.Steps(5);
    EXPECT_EQ(hero.transform().Position(), glm::vec3(0.0f));
    EXPECT_FALSE(hero.IsControllable());
    EXPECT_FALSE(hero.IsBeingControlled());
}

TEST(HeroMovement, DisablingTheControllerEndsSteering) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& movement = MovementScene::Movement(hero);
    s.Stick({1, 0});
    ASSERT_TRUE(movement.IsSteering());
    movement.SetEnabled(false);
    EXPECT_FALSE(movement.IsSteering());
    EXPECT_FALSE(hero.IsMoving());
    // Released while disabled, so that enabling finds the stick at rest and the next write counts
    // as a new start.
    s.Stick({0, 0});
    movement.SetEnabled(true);
    s.Stick({0, 1});  // listening again
    EXPECT_TRUE(movement.IsSteering());

    movement.SetEnabled(false);  // the stick stays held meanwhile
    movement.SetEnabled(true);
    // Enabling picks up a stick that is already held, with no new write needed.
    EXPECT_TRUE(movement.IsSteering());
    const float z = hero.transform().Position().z;
    s.Steps(2);
    EXPECT_GT(hero.transform().Position().z, z);
}

struct TranslationCase {
    const char* name;
    float distance;
    float speed;
    float expectedForward;  // along the facing
};

class Translation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(Translation, MovesTheDistanceAlongTheFacingInItsDuration) {
    const TranslationCase& c = GetParam();
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    hero.transform().SetRotation(platform::YawRotation(90.0f));  // facing +x
    auto& movement = MovementScene::Movement(hero);
    hero.SetIsMovable(false);  // ignored by scripted moves
    movement.TranslateHero(c.distance, c.speed);
    // The routine finds its time up on the step after its last move.
    const int steps = static_cast<int>(std::ceil(std::abs(c.distance / c.speed) / s.Dt() - 1e-3));
    // With steps of 0.02 s, 5 / 10 lasts 0.5 s or 25 steps, and 3 / 7 lasts about 0.4286 s or
    // 21.43 steps, rounded up to 22. Taking 1e-3 off before rounding keeps a quotient such as
    // 25.00001 from becoming 26. The first move runs inside TranslateHero, so the last of these
    // steps is the one that ends the routine.
    s.Steps(steps);
    // In the uneven case 22 full moves of 0.14 would reach 3.08; expecting 3 requires the last
    // move to be cut short.
    EXPECT_NEAR(hero.transform().Position().x, c.expectedForward, kEps);
    EXPECT_NEAR(hero.transform().Position().z, 0.0f, kEps);
    EXPECT_EQ(movement.TranslationTimer(), 0.0f);  // ended and reset
    s.Steps(10);
    EXPECT_NEAR(hero.transform().Position().x, c.expectedForward, kEps);
}

INSTANTIATE_TEST_SUITE_P(Movement, Translation,
                         ::testing::Values(TranslationCase{"Forward", 5, 10, 5},
                                           TranslationCase{"NegativeSpeedGoesBack", 5, -10, -5},
                                           TranslationCase{"UnevenSteps", 3, 7, 3}),
                         vyr_test::CaseName<TranslationCase>);

// Dashes stay on the walkable surface: the wall (x in [-1, 1], z in [5, 25]) stops them and
// they slide along it. The agent's radius (0.5) keeps the hero that far off the wall.
struct DashCase {
    const char* name;
    float yaw;             // facing, degrees (90: +x)
    float distance;        // of the dash
    glm::vec3 expectedAt;  // where the hero ends
};

class DashOnTheNavMesh : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashOnTheNavMesh, WallsStopItAndItSlides) {
    const DashCase& c = GetParam();
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero(HeroOptions(::Team::HELL, false, {-6, 0, 15}));
    hero.transform().SetRotation(platform::YawRotation(c.yaw));
    MovementScene::Movement(hero).TranslateHero(c.distance, 20.0f);
    for (int i = 0; i < 60; ++i) {
        s.Steps(1);
        const glm::vec3 p = hero.transform().Position();
        // The hero's centre should come no nearer than 1.5 to the wall's middle line (half width 1
        // plus radius 0.5); 1.4 leaves 0.1 of slack. Checking after each step also catches a pass
        // through the wall that the end position would hide.
        ASSERT_FALSE(std::abs(p.x) < 1.4f && p.z > 5.0f && p.z < 25.0f)
            << "step " << i << ": " << p.x << ", " << p.z;
    }
    const glm::vec3 p = hero.transform().Position();
    EXPECT_NEAR(p.x, c.expectedAt.x, 0.3f);
    EXPECT_NEAR(p.z, c.expectedAt.z, 0.3f);
    EXPECT_TRUE(MovementScene::Navigation(hero).Agent()->IsOnNavMesh());
}

// From x = -6, 12 units along +x would end at x = 6, beyond the wall. The 45 degree dash would
// reach x = -0.34, so its x stops at -1.5, while 8 * 0.7071 = 5.66 is added to z = 15 and gives
// 20.66.
INSTANTIATE_TEST_SUITE_P(
    Movement, DashOnTheNavMesh,
    ::testing::Values(DashCase{"OpenGround", -90.0f, 4.0f, {-10, 0, 15}},
                      DashCase{"StraightIntoTheWall", 90.0f, 12.0f, {-1.5f, 0, 15}},
                      // 45 degrees between +x and +z: the +z part of the dash is kept.
                      DashCase{
                          "SlidesAlongTheWall", 45.0f, 8.0f, {-1.5f, 0, 15 + 8 * 0.70710677f}}),
    [](const ::testing::TestParamInfo<DashCase>& info) { return info.param.name; });

TEST(HeroMovement, TranslationTakesItsDuration) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& movement = MovementScene::Movement(hero);
    movement.TranslateHero(5, 10);
    s.Steps(12);  // 0.26 s of 0.5 s in
    EXPECT_NEAR(hero.transform().Position().z, 2.6f, kEps);
    EXPECT_GT(movement.TranslationTimer(), 0.0f);
}

TEST(HeroMovement, OverlappingTranslationsAdvanceOneSharedTimer) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& movement = MovementScene::Movement(hero);
    movement.TranslateHero(5, 10);
    s.Steps(4);
    movement.TranslateHero(5, 10);
    const float before = movement.TranslationTimer();
    const float z = hero.transform().Position().z;
    s.Steps(3);
    // Two routines over three steps add the step time six times, and each makes its own move as
    // well: 6 * 10 * 0.02 = 1.2 units.
    EXPECT_NEAR(movement.TranslationTimer() - before, 6 * s.Dt(), kEps);
    EXPECT_NEAR(hero.transform().Position().z - z, 6 * 10 * s.Dt(), kEps);
    // The first to find the timer past its duration resets it; the other counts on from 0.
    s.Steps(60);
    EXPECT_EQ(movement.TranslationTimer(), 0.0f);
    const float end = hero.transform().Position().z;
    s.Steps(5);
    EXPECT_EQ(hero.transform().Position().z, end);
}

TEST(HeroMovement, DegenerateTranslationDoesNothing) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& movement = MovementScene::Movement(hero);
    // Distance over speed gives no usable duration in these calls: a zero speed makes it infinite,
    // a zero distance makes it zero, and NaN stays NaN. The position must remain exactly at the
    // origin.
    movement.TranslateHero(5, 0);
    movement.TranslateHero(0, 5);
    movement.TranslateHero(NAN, 5);
    s.Steps(5);
    EXPECT_EQ(hero.transform().Position(), glm::vec3(0.0f));
}

TEST(HeroMovement, RotateHeroToTargetAndInDirection) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& movement = MovementScene::Movement(hero);
    movement.RotateHeroToTarget(glm::vec3(-3, 0, 0));
    EXPECT_NEAR(YawOf(hero.transform().Forward()), -90.0f, 1e-3f);
    movement.RotateHeroInDirection(glm::vec2(1, 1));
    EXPECT_NEAR(YawOf(hero.transform().Forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(hero.transform().Forward().y, 0.0f, kEps);
    movement.RotateHeroInDirection(glm::vec2(0, 0));  // no direction: keeps the facing
    EXPECT_NEAR(YawOf(hero.transform().Forward()), 45.0f, 1e-3f);
}

TEST(HeroMovement, RotateHeroToTargetTurnsAboutTheUpAxisOnly) {
    MovementScene s;
    // Standing above the ground plane, as on a walkable surface that is not at height 0.
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, false, {0, 1, 0}});
    auto& movement = MovementScene::Movement(hero);
    // The offset from the hero is (3, -1, 4). Only x and z count: atan2(3, 4) is about 36.87
    // degrees, and the drop of 1 must not tilt the forward vector.
    movement.RotateHeroToTarget(glm::vec3(3, 0, 4));
    EXPECT_NEAR(hero.transform().Forward().y, 0.0f, kEps) << "upright, not looking down";
    EXPECT_NEAR(YawOf(hero.transform().Forward()), glm::degrees(std::atan2(3.0f, 4.0f)), 1e-3f);
    movement.RotateHeroToTarget(glm::vec3(0, 5, 0));  // straight above or below: no ground heading
    EXPECT_NEAR(hero.transform().Forward().y, 0.0f, kEps);
    EXPECT_NEAR(YawOf(hero.transform().Forward()), glm::degrees(std::atan2(3.0f, 4.0f)), 1e-3f)
        << "keeps its facing";
}

TEST(HeroMovement, PlayerHeroWithoutInputMapWarns) {
    // Started before the world is built, so that a warning given during set-up is caught too.
    platform::LogCapture log;
    platform::World world;
    platform::ObjectTemplate t{"Lonely", [](platform::GameObject& o) {
                                   o.AddComponent<VYR_Hero_Actor>().SetAI(false);
                                   o.AddComponent<VYR_HeroMovement_Controller>();
                               }};
    auto& hero = *world.Instantiate(t, glm::vec3(0.0f)).GetComponent<VYR_Hero_Actor>();
    world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(log.Contains("no \"movement\" input action"));
    EXPECT_FALSE(hero.IsControllable());
}

}  // namespace
