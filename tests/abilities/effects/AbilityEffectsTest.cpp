// The effects abilities apply to other units: the push, the wall check and the hit volume relay.
#include <gtest/gtest.h>

#include <cmath>

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/VYR_SO_AbilityEffects.h"
#include "movement/MovementTestScene.h"
#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;
using namespace movement_test;
using VYR::Controllers::Abilities::VYR_AbilitySubCollider_Controller;
using VYR::Controllers::Abilities::VYR_SO_AbilityEffects;

constexpr float kFrame = 0.02f;

struct EffectsScene : MovementScene {
    VYR_SO_AbilityEffects effects;

    EffectsScene() {
        AddNavigation();
        platform::PhysicsWorld::Of(world);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    /// Seconds until the push releases the agent (the agent is held until then).
    static float SecondsHeld(EffectsScene& s, platform::NavAgent& agent) {
        // Time is counted in whole frames, so the result may be off by about one; the five-second
        // cap ends the loop for a push that does not let go.
        float held = 0.0f;
        while (agent.IsStopped() && held < 5.0f) {
            s.Frames(1);
            held += kFrame;
        }
        return held;
    }
};

// The duration is the size of distance over speed, whatever their signs: 2 at -8 lasts 0.25 s and
// so does -2 at 8. The sign of the speed sets the way the unit moves; that of the distance does
// not.
struct PushCase {
    const char* name;
    glm::vec3 start;
    glm::vec3 direction;
    float distance;
    float speed;
    float expectedSeconds;
    /// Where the unit ends along x: the push's own length, or the wall stopping it.
    float minX, maxX;
};

class DisplacementTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(DisplacementTest, LastsDistanceOverSpeedAndStaysOnTheWalkableArea) {
    const PushCase& c = GetParam();
    EffectsScene s;
    VYR_Hero_Actor& hero = s.MakeHero(HeroOptions(::Team::HELL, true, c.start));
    s.Frames(1);  // frame time is now one frame
    platform::NavAgent& agent = *hero.GetComponent<platform::NavAgent>();
    const float z = hero.Transform().Position().z;

    ASSERT_TRUE(
        s.effects.Displace->ApplyEffect(hero.gameObject(), c.direction, c.distance, c.speed));
    EXPECT_TRUE(agent.IsStopped()) << "held from the first step, which runs at once";
    const float held = EffectsScene::SecondsHeld(s, agent);

    EXPECT_NEAR(held, c.expectedSeconds, kFrame * 1.5f);
    const glm::vec3 end = hero.Transform().Position();
    // A push may overshoot by one frame's travel, 8 x 0.02 = 0.16: four units from x -20 end
    // between -16 and -15.84, and the pull ends between -22.16 and -22. At the wall, whose face is
    // at -1, a radius of 0.5 stops the unit near -1.5, inside -1.8 to -1.
    EXPECT_GE(end.x, c.minX - 1e-3f);
    EXPECT_LE(end.x, c.maxX + 1e-3f);
    EXPECT_NEAR(end.z, z, 1e-3f) << "the push keeps its line (sliding along a wall head-on)";
    const glm::vec3 settled = end;
    // Ten more frames without movement show that the push has ended, and has not merely let go of
    // the agent.
    s.Frames(10);
    EXPECT_FALSE(agent.IsStopped()) << "the unit can walk again";
    EXPECT_NEAR(glm::distance(hero.Transform().Position(), settled), 0.0f, 1e-3f);
}

// The wall spans x -1..1 for z 5..25; a hero's agent keeps its radius (0.5) off it.
INSTANTIATE_TEST_SUITE_P(
    Pushes, DisplacementTest,
    ::testing::Values(
        PushCase{"FourAtEightInTheOpen",
                 {-20, 0, 0},
                 {1, 0, 0},
                 4.0f,
                 8.0f,
                 0.5f,
                 -16.0f,
                 -16.0f + 8.0f * kFrame},
        PushCase{
            "FourAtEightStopsAtTheWall", {-3, 0, 15}, {1, 0, 0}, 4.0f, 8.0f, 0.5f, -1.8f, -1.0f},
        PushCase{"NegativeSpeedPullsBack",
                 {-20, 0, 0},
                 {1, 0, 0},
                 2.0f,
                 -8.0f,
                 0.25f,
                 -22.0f - 8.0f * kFrame,
                 -22.0f},
        PushCase{"NegativeDistanceOnlyChangesNothingButTheDuration",
                 {-20, 0, 0},
                 {1, 0, 0},
                 -2.0f,
                 8.0f,
                 0.25f,
                 -18.0f,
                 -18.0f + 8.0f * kFrame}),
    vyr_test::CaseName<PushCase>);

TEST(Displacement, TwoPushesAddUpAndTheLastReleasesTheUnit) {
    EffectsScene s;
    VYR_Hero_Actor& hero = s.MakeHero(HeroOptions(::Team::HELL, true, {-20, 0, 0}));
    s.Frames(1);
    platform::NavAgent& agent = *hero.GetComponent<platform::NavAgent>();
    s.effects.Displace->ApplyEffect(hero.gameObject(), {1, 0, 0}, 1.0f, 5.0f);  // 0.2 s
    s.effects.Displace->ApplyEffect(hero.gameObject(), {0, 0, 1}, 2.0f, 5.0f);  // 0.4 s
    s.Frames(15);  // 0.3 s: the first ended and released the agent, the second holds it again
    EXPECT_TRUE(agent.IsStopped());
    s.Frames(10);
    EXPECT_FALSE(agent.IsStopped());
    const glm::vec3 p = hero.Transform().Position();
    // From -20, one unit along x ends at -19, and the second push adds two along z; the slack is
    // one frame's travel, 5 x 0.02 = 0.1, widened by 1% for rounding.
    EXPECT_NEAR(p.x, -19.0f, 5.0f * kFrame * 1.01f);
    EXPECT_NEAR(p.z, 2.0f, 5.0f * kFrame * 1.01f);
}

TEST(Displacement, ZeroSpeedOrDistancePushesNothingAndHoldsNothing) {
    EffectsScene s;
    VYR_Hero_Actor& hero = s.MakeHero(HeroOptions(::Team::HELL, true, {-20, 0, 0}));
    // Zero speed would make distance over speed a division by zero, zero distance has no length to
    // cover, and NaN compares false with any number, so a bare test against zero could let it
    // pass.
    for (const auto& [distance, speed] : {std::pair{4.0f, 0.0f}, {0.0f, 8.0f}, {NAN, 8.0f}}) {
        EXPECT_FALSE(
            s.effects.Displace->ApplyEffect(hero.gameObject(), {1, 0, 0}, distance, speed));
        EXPECT_FALSE(hero.GetComponent<platform::NavAgent>()->IsStopped());
    }
}

TEST(Displacement, AUnitWithoutAgentMovesItsTransformAndADestroyedOneEndsThePush) {
    EffectsScene s;
    platform::GameObject& crate = s.world.CreateObject("Crate");
    s.Frames(1);
    // The push takes 0.1 s and the frames cover 0.2 s, so the crate has come to rest when it is
    // measured; it has no agent to be held or to keep it on the walkable area.
    s.effects.Displace->ApplyEffect(crate, {0, 0, 1}, 1.0f, 10.0f);
    s.Frames(10);
    EXPECT_NEAR(crate.transform().Position().z, 1.0f, 10.0f * kFrame * 1.01f);

    // This push would last ten seconds, so it is still under way when the crate is destroyed.
    s.effects.Displace->ApplyEffect(crate, {0, 0, 1}, 10.0f, 1.0f);
    s.world.Destroy(crate);
    s.Frames(3);  // the routine reads its target as gone and ends (no use after free)
}

struct WallCase {
    const char* name;
    float gapFromEdge;  // past the agent's radius; <0: the agent is disabled
    bool expected;
    const char* logLine;  // expected prefix, or null: nothing logged
    float searchRadius = 30.0f;
    /// The logged number: the gap (the true distance), or the radius after "beyond ".
    bool beyond = false;
};

class WallCheckTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallCheckTest, ReportsWhetherTheUnitStandsWithinTheMinimumDistance) {
    const WallCase& c = GetParam();
    EffectsScene s;
    s.effects.CheckWallCollision->_minimumDistance = 0.5f;
    s.effects.CheckWallCollision->_searchRadius = c.searchRadius;
    VYR_Hero_Actor& hero = s.MakeHero(HeroOptions(::Team::HELL, true, {-10, 0, 15}));
    platform::NavAgent& agent = *hero.GetComponent<platform::NavAgent>();
    const float gap = std::abs(c.gapFromEdge);
    // Puts the agent's edge, not its centre, the wanted gap from the wall face at x -1: with a
    // radius of 0.5 and a gap of 0.2 the centre stands at -1.7.
    s.Navigation(hero).TeleportCharacter({-1.0f - agent.Radius() - gap, 0, 15});
    s.Frames(1);
    // Disabled after the teleport, so the unit is in place by the wall and the agent's state alone
    // decides the result.
    if (c.gapFromEdge < 0) agent.SetEnabled(false);

    // The capture starts after the scene is built, so lines logged while building it are not
    // counted.
    platform::LogCapture log;
    EXPECT_EQ(s.effects.CheckWallCollision->ApplyEffect(&agent), c.expected);
    if (!c.logLine) {
        EXPECT_TRUE(log.Lines().empty());
        return;
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines().front().text;
    const std::string prefix = std::string(c.logLine) + (c.beyond ? "beyond " : "");
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    EXPECT_NEAR(std::stof(line.substr(prefix.size())), c.beyond ? c.searchRadius : gap, 0.05f)
        << line;
}

// With a minimum of 0.5, a gap of 0.2 is a hit, while 2 and 8 are not. A search radius of 3 does
// not reach a wall 8 away, so the line gives the radius instead of the gap. The disabled agent
// stands at a gap of 0.2, which would be a hit were it enabled.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallCheckTest,
    ::testing::Values(WallCase{"CloseToTheWall", 0.2f, true, "Hit The wall "},
                      WallCase{"AwayFromTheWall", 2.0f, false, "Not Hit The wall "},
                      WallCase{"FarFromAnyWall", 8.0f, false, "Not Hit The wall "},
                      WallCase{"NoWallWithinTheSearch", 8.0f, false, "Not Hit The wall ", 3.0f,
                               true},
                      WallCase{"DisabledAgent", -0.2f, false, nullptr}),
    vyr_test::CaseName<WallCase>);

TEST(WallCheck, NoAgentIsNotAgainstAWall) {
    VYR_SO_AbilityEffects effects;
    platform::LogCapture log;
    EXPECT_FALSE(effects.CheckWallCollision->ApplyEffect(nullptr));
    EXPECT_TRUE(log.Lines().empty());
}

// A trigger sphere of radius 2 on a child object, with the relay beside it; reports counts its
// TriggerDetected events. The subscription's callback captures this, so the scene must not be
// copied or moved.
struct VolumeScene : EffectsScene {
    VYR_AbilitySubCollider_Controller* relay = nullptr;
    int reports = 0;
    platform::Subscription subscription;

    VolumeScene() {
        platform::GameObject& ability = world.CreateObject("Ability");
        platform::GameObject& volume = world.CreateObject("HitVolume", &ability.transform());
        auto& sphere = volume.AddComponent<platform::SphereCollider>();
        sphere.SetRadius(2.0f);
        sphere.SetIsTrigger(true);
        relay = &volume.AddComponent<VYR_AbilitySubCollider_Controller>();
        subscription =
            relay->TriggerDetected().Subscribe([this](platform::Collider&) { ++reports; });
    }
    // The flag decides what the relay sees: a solid capsule counts as a unit, a trigger capsule as
    // another volume.
    platform::GameObject& Unit(const glm::vec3& at, bool trigger) {
        platform::GameObject& unit = world.CreateObject("Unit");
        unit.transform().SetPosition(at);
        unit.AddComponent<platform::CapsuleCollider>().SetIsTrigger(trigger);
        return unit;
    }
};

TEST(SubCollider, ReportsEachEntryOnceAndAgainWhenReEnabledOverAUnit) {
    VolumeScene s;
    platform::GameObject& unit = s.Unit({0, 0, 0}, false);
    s.Unit({0.5f, 0, 0}, true);  // another volume: not a unit
    s.Steps(3);
    EXPECT_EQ(s.reports, 1);
    // The unit stays inside while the collider is off, so the second report comes from switching
    // it on again. The third comes from leaving for x 20, beyond the radius of 2, and returning.
    s.relay->EnableCollider(false);
    EXPECT_FALSE(s.relay->IsColliderEnabled());
    s.Steps(2);
    s.relay->EnableCollider(true);
    s.Steps(2);
    EXPECT_EQ(s.reports, 2);
    unit.transform().SetPosition({20, 0, 0});
    s.Steps(2);
    unit.transform().SetPosition({0, 0, 0});
    s.Steps(2);
    EXPECT_EQ(s.reports, 3);
}

}  // namespace
