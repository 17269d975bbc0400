/*
 * Checks how a hero's navigation controller turns the ground under the hero into a layer and a
 * stealth state, keeps the navmesh agent in line with the hero, and teleports. Tests place or move
 * the hero, advance some steps so the ground is sampled again, and then read the layer, the events
 * or the position. The last test follows the layer one stage further, to the base regeneration
 * that reacts to it. Scenes without AddNavigation cover the case of a hero with no mesh.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MovementTestScene.h"
#include "combat/regeneration/VYR_HeroBaseRegeneration_Controller.h"
#include "movement/NavigationLayer.h"
#include "platform/log/log.h"
#include "support/case_names.h"

using namespace movement_test;
using VYR::Controllers::Movement::NavigationLayerFromAreaMask;

namespace {

using vyr_test::PrintTo;

struct MaskCase {
    const char* name;
    std::uint32_t mask;
    std::uint32_t layer;
};

class MaskToLayer : public ::testing::TestWithParam<MaskCase> {};

// 64 is 1 << 6, so it gives 6. 64 | 128 has two bits set and no single index, so it gives the
// all-bits value, as an empty mask does.
TEST_P(MaskToLayer, SingleBitGivesItsIndexAnythingElseAllBits) {
    EXPECT_EQ(NavigationLayerFromAreaMask(GetParam().mask), GetParam().layer);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, MaskToLayer,
    ::testing::Values(MaskCase{"Bush", 64, MapArea::Bush}, MaskCase{"LowestBit", 1, 0},
                      MaskCase{"HeavenBase", 1u << 12, MapArea::HeavenBaseArea},
                      MaskCase{"HighestBit", 1u << 31, 31},
                      MaskCase{"NoBit", 0, MapArea::NoSingleArea},
                      MaskCase{"TwoBits", 64 | 128, MapArea::NoSingleArea},
                      MaskCase{"AllBits", 0xFFFFFFFFu, MapArea::NoSingleArea}),
    vyr_test::CaseName<MaskCase>);

TEST(HeroNavigation, NoSingleAreaIsAllBitsSet) {
    // The index of a bit in a 32-bit mask ends at 31, so this value cannot be mistaken for a real
    // layer.
    EXPECT_EQ(MapArea::NoSingleArea, 4294967295u);
}

struct AreaCase {
    const char* name;
    glm::vec3 position;
    std::uint32_t layer;
    bool stealth;
};

class AreaUnderHero : public ::testing::TestWithParam<AreaCase> {};

TEST_P(AreaUnderHero, SetsTheLayerAndStealth) {
    const AreaCase& c = GetParam();
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, false, c.position});
    s.Steps(2);
    EXPECT_EQ(hero.CurrentNavigationLayer(), c.layer);
    EXPECT_EQ(hero.IsStealth(), c.stealth);
    // The raw hit has to agree with the layer: shifting 1 by the layer gives back the one-bit
    // mask.
    EXPECT_EQ(MovementScene::Navigation(hero).CurrentHit().areaMask, 1u << c.layer);
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, AreaUnderHero,
    ::testing::Values(AreaCase{"Bush", {15, 0, 0}, MapArea::Bush, true},
                      AreaCase{"Road", {0, 0, 0}, MapArea::Road, false},
                      AreaCase{"HeavenBase", {-20, 0, 0}, MapArea::HeavenBaseArea, false},
                      AreaCase{"HellBase", {-20, 0, -20}, MapArea::HellBaseArea, false}),
    vyr_test::CaseName<AreaCase>);

TEST(HeroNavigation, OffTheMeshTheLayerIsAllBits) {
    MovementScene s;  // no navigation: the agent never reaches a mesh
    VYR_Hero_Actor& hero = s.MakeHero();
    s.Steps(2);
    EXPECT_EQ(hero.CurrentNavigationLayer(), MapArea::NoSingleArea);
    EXPECT_FALSE(hero.IsStealth());
}

TEST(HeroNavigation, LayerEventsOnlyOnChangeAndStealthFollowsTheBush) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, false, {5, 0, 0}});
    EXPECT_EQ(hero.CurrentNavigationLayer(), MapArea::Road);  // sampled once at set-up
    std::vector<std::uint32_t> layers;
    std::vector<bool> stealth;
    // Subscribing after the set-up sample keeps Road out of the lists. The three teleports below
    // then give two layer events, as the second stays within the bush.
    auto a =
        hero.OnNavigationLayerChanged().Subscribe([&](std::uint32_t l) { layers.push_back(l); });
    auto b = hero.OnStealthChanged().Subscribe([&](bool v) { stealth.push_back(v); });
    s.Steps(5);
    MovementScene::Navigation(hero).TeleportCharacter({15, 0, 0});
    s.Steps(5);
    MovementScene::Navigation(hero).TeleportCharacter({16, 0, 1});  // same bush
    s.Steps(5);
    MovementScene::Navigation(hero).TeleportCharacter({-20, 0, 0});
    s.Steps(5);
    EXPECT_EQ(layers, (std::vector<std::uint32_t>{MapArea::Bush, MapArea::HeavenBaseArea}));
    EXPECT_EQ(stealth, (std::vector<bool>{true, false}));
}

TEST(HeroNavigation, AgentFollowsTheHerosSpeedAndNeverTurnsIt) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero();
    platform::NavAgent& agent = *MovementScene::Navigation(hero).Agent();
    EXPECT_EQ(agent.Speed(), kHeroSpeed);
    EXPECT_FALSE(agent.UpdateRotation());
    hero.SetSpeed(7.5f);
    EXPECT_EQ(agent.Speed(), 7.5f);

    ASSERT_TRUE(agent.SetDestination({10, 0, -10}));
    // The agent moves the hero here, without the stick. Its destination lies towards +x and -z
    // while the hero faces +z, so a turn made by the agent would fail the exact comparison.
    const glm::quat facing = hero.transform().Rotation();
    s.Steps(50);
    EXPECT_GT(hero.transform().Position().x, 1.0f);
    EXPECT_EQ(hero.transform().Rotation(), facing);
}

TEST(HeroNavigation, TeleportWarpsTheAgentToTheNearestWalkablePoint) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero();
    auto& navigation = MovementScene::Navigation(hero);
    navigation.TeleportCharacter({12, 0, 3});
    EXPECT_NEAR(glm::distance(hero.Position(), glm::vec2(12, 3)), 0.0f, 0.01f);
    EXPECT_NEAR(hero.transform().Position().y, 0.0f, 0.2f);  // on the surface
    // An agent left behind at the old position would pull the hero back during these steps.
    s.Steps(3);
    EXPECT_NEAR(glm::distance(hero.Position(), glm::vec2(12, 3)), 0.0f, 0.01f);

    navigation.TeleportCharacter({0, 0, 15});  // inside the wall
    // The wall reaches to 1 on either side and the agent's radius adds 0.5, so the nearest
    // walkable point is near |x| = 1.5; 1.4 leaves some slack.
    EXPECT_GE(std::abs(hero.transform().Position().x), 1.4f);
    EXPECT_TRUE(navigation.Agent()->IsOnNavMesh());
}

TEST(HeroNavigation, TeleportFarOffTheMeshKeepsTheHeroAndWarns) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, false, {5, 0, 5}});
    // Capturing starts after the hero is set up, so messages from the set-up cannot satisfy the
    // check.
    platform::LogCapture log;
    MovementScene::Navigation(hero).TeleportCharacter({500, 0, 500});
    EXPECT_TRUE(log.Contains("no walkable point near the teleport target"));
    s.Steps(3);
    EXPECT_NEAR(glm::distance(hero.Position(), glm::vec2(5, 5)), 0.0f, 0.01f);
}

TEST(HeroNavigation, TeleportWithoutNavigationPlacesTheHeroDirectly) {
    MovementScene s;
    VYR_Hero_Actor& hero = s.MakeHero();
    MovementScene::Navigation(hero).TeleportCharacter({3, 1, 4});
    EXPECT_EQ(hero.transform().Position(), glm::vec3(3, 1, 4));
}

TEST(HeroNavigation, SteeredHeroIsStoppedByAWall) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero({::Team::HELL, false, {-6, 0, 15}});
    s.Stick({1, 0});  // towards +x, into the wall at x = -1
    s.Steps(150);
    const glm::vec3 p = hero.transform().Position();
    EXPECT_LT(p.x, -1.0f);
    EXPECT_GT(p.x, -2.0f);  // it did walk up to the wall
    EXPECT_NEAR(p.z, 15.0f, 0.1f);
    // IsMoving follows the held stick, not the progress made, so it stays true against the wall.
    EXPECT_TRUE(hero.IsMoving());
}

TEST(HeroNavigation, SteeredHeroWalksIntoTheBushAndOut) {
    MovementScene s;
    s.AddNavigation();
    VYR_Hero_Actor& hero = s.MakeHero();
    s.Stick({1, 0});
    // Distance over speed is the walking time, and dividing by the step length gives the number of
    // steps. The cast drops any fraction, while the step run inside Stick adds one.
    s.Steps(static_cast<int>(12.0f / kHeroSpeed / s.Dt()));  // to x = 12
    EXPECT_EQ(hero.CurrentNavigationLayer(), MapArea::Bush);
    EXPECT_TRUE(hero.IsStealth());
    s.Steps(static_cast<int>(10.0f / kHeroSpeed / s.Dt()));  // to x = 22
    EXPECT_EQ(hero.CurrentNavigationLayer(), MapArea::Road);
    EXPECT_FALSE(hero.IsStealth());
}

TEST(HeroNavigation, EnteringTheOwnBaseStartsBaseRegeneration) {
    MovementScene s;
    s.AddNavigation();
    using VYR::Controllers::Regeneration::VYR_HeroBaseRegeneration_Controller;
    VYR_Hero_Actor& hero =
        s.MakeHero({::Team::HEAVEN, false, {-10, 0, 0}, [](platform::GameObject& o) {
                        o.AddComponent<VYR_HeroBaseRegeneration_Controller>();
                    }});
    auto& regeneration = *hero.GetComponent<VYR_HeroBaseRegeneration_Controller>();
    hero.SetHitPoint(10);
    std::vector<std::uint32_t> layers;
    auto sub =
        hero.OnNavigationLayerChanged().Subscribe([&](std::uint32_t l) { layers.push_back(l); });
    s.Stick({1, 0});  // HEAVEN: towards -x, into its base at x = -15
    // Stops at the first step that finds the hero in its base, so the hit points are read right
    // after the first tick. The 75 steps are only a limit; the assert below reports a hero that
    // never got there.
    for (int i = 0; i < 75 && hero.CurrentNavigationLayer() != MapArea::HeavenBaseArea; ++i)
        s.world.Step(s.Dt());
    ASSERT_EQ(hero.CurrentNavigationLayer(), MapArea::HeavenBaseArea);
    EXPECT_EQ(layers.back(), MapArea::HeavenBaseArea);
    EXPECT_TRUE(regeneration.IsRegenerating());
    EXPECT_EQ(hero.HitPoint(), 260);  // the first tick comes at once
    // Without the release the hero would keep walking during the wait instead of standing in its
    // base.
    s.Stick({0, 0});
    s.world.Advance(1.05, s.Dt());
    // The first tick took 10 to 260, a gain of 250. A second one of that size would give 510, so
    // the expected 500 is where healing stops.
    EXPECT_EQ(hero.HitPoint(), 500);

    MovementScene::Navigation(hero).TeleportCharacter({0, 0, 0});
    // Gives the controller time to sample the new ground, since the change of layer is what ends
    // the regeneration.
    s.world.Advance(0.1, s.Dt());
    EXPECT_FALSE(regeneration.IsRegenerating());
}

}  // namespace
