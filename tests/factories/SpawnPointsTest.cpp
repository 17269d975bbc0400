/*
 * Checks spawn points together with the map they share. A point registers under its team when it
 * is instantiated, the map hands out the first free point in registration order and records the
 * hero as its user, and the point then watches that hero and frees itself once the hero is gone or
 * more than 1 unit away. Simulated time moves only when a test advances the world. A hero has to
 * be moved onto its point after taking it, because the release depends on the distance between
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"
#include "platform/scene/world.h"

using VYR::Maps::VYR_SO_HeroSpawnPositionsMap;
using VYR::Spawning::VYR_HeroSpawnPosition_Controller;

namespace {

class SpawnPointsTest : public ::testing::Test {
  protected:
    // Creates a point through a template, so its map and team are set during instantiation and are
    // known when the point registers. The world owns the returned component.
    VYR_HeroSpawnPosition_Controller& Point(Team team, const glm::vec3& position) {
        platform::ObjectTemplate t{"spawn point", [this, team](platform::GameObject& o) {
                                       auto& p = o.AddComponent<VYR_HeroSpawnPosition_Controller>();
                                       p.HeroSpawnPositionsMap = map;
                                       p.SpawnPosition().Team = team;
                                   }};
        return *world.Instantiate(t, position).GetComponent<VYR_HeroSpawnPosition_Controller>();
    }
    platform::Transform& Hero() { return world.CreateObject("hero").transform(); }
    /// Takes a point and puts the hero on it, as spawning does.
    glm::vec3 Take(Team team, platform::Transform& hero) {
        const glm::vec3 p = map->GetSpawnPosition(team, hero);
        hero.SetPosition(p);
        return p;
    }

    platform::World world;
    std::shared_ptr<VYR_SO_HeroSpawnPositionsMap> map =
        std::make_shared<VYR_SO_HeroSpawnPositionsMap>();
};

TEST_F(SpawnPointsTest, PointsRegisterBySideInOrderAndOtherTeamsAreIgnored) {
    auto& first = Point(Team::HEAVEN, {1, 0, 1});
    auto& evil = Point(Team::HELL, {-1, 0, -1});
    auto& second = Point(Team::HEAVEN, {2, 0, 1});
    // Registers on neither side: the sizes 2 and 1 checked below leave no room for it.
    Point(Team::NEUTRAL, {0, 0, 9});
    ASSERT_EQ(map->HumanSpawnPositions().size(), 2u);
    EXPECT_EQ(map->HumanSpawnPositions()[0].Get(), &first);
    EXPECT_EQ(map->HumanSpawnPositions()[1].Get(), &second);
    ASSERT_EQ(map->EvilSpawnPositions().size(), 1u);
    EXPECT_EQ(map->EvilSpawnPositions()[0].Get(), &evil);
    // The helper never sets Position, so this shows that the point takes it from its object's
    // transform.
    EXPECT_EQ(first.SpawnPosition().Position, glm::vec3(1, 0, 1));

    // Disabling a point removes it from the map, so the next HEAVEN hero gets the second one
    // although the first was never used.
    first.SetEnabled(false);
    EXPECT_EQ(map->HumanSpawnPositions().size(), 1u);
    EXPECT_EQ(Take(Team::HEAVEN, Hero()), glm::vec3(2, 0, 1));
}

TEST_F(SpawnPointsTest, PointsAreTakenInOrderAndFreedOnlyOnceTheirUserWalkedAway) {
    auto& first = Point(Team::HEAVEN, {40, 0, 45});
    auto& second = Point(Team::HEAVEN, {42.5f, 0, 45});
    std::vector<bool> usage;
    auto sub = first.SpawnPosition().OnUsage().Subscribe([&](bool used) { usage.push_back(used); });

    platform::Transform& a = Hero();
    platform::Transform& b = Hero();
    platform::Transform& c = Hero();
    EXPECT_EQ(Take(Team::HEAVEN, a), glm::vec3(40, 0, 45));
    EXPECT_EQ(Take(Team::HEAVEN, b), glm::vec3(42.5f, 0, 45));
    EXPECT_EQ(first.SpawnPosition().User(), &a);
    EXPECT_EQ(map->GetSpawnPosition(Team::HEAVEN, c), glm::vec3(0.0f));  // none free: the origin

    a.SetPosition({43, 0, 45});     // walks away at once ...
    // 43.5 and 42.5 are exact as floats, so the distance is exactly 1 with no rounding to blur the
    // limit. Hero a, at 43, is 3 units from its point at 40.
    b.SetPosition({43.5f, 0, 45});  // ... and b stays exactly 1 unit away
    // 0.9 and then 0.2 put the two checks on either side of the 1 second mark.
    world.Advance(0.9);
    EXPECT_TRUE(first.SpawnPosition().IsUsed());  // ... but nothing is checked before 1 second
    world.Advance(0.2);
    EXPECT_FALSE(first.SpawnPosition().IsUsed());
    EXPECT_EQ(first.SpawnPosition().User(), nullptr);
    EXPECT_FALSE(first.IsWatchingRelease());
    // The second point is still held by b, so the freed first point is handed out again.
    EXPECT_EQ(Take(Team::HEAVEN, c), glm::vec3(40, 0, 45));

    world.Advance(3.0);
    EXPECT_TRUE(second.SpawnPosition().IsUsed());  // 1 unit is not "more than 1 unit"
    EXPECT_TRUE(second.IsWatchingRelease());
    // 43.6 - 42.5 = 1.1, just over the limit. One physics step is enough because the initial
    // second has long passed.
    b.SetPosition({43.6f, 0, 45});
    world.RunPhysicsStep();
    EXPECT_FALSE(second.SpawnPosition().IsUsed());
    // Only the first point is subscribed: taken by a, freed, then taken by c. The release of the
    // second point does not appear.
    EXPECT_EQ(usage, (std::vector<bool>{true, false, true}));
}

TEST_F(SpawnPointsTest, OnlyHeavenAndHellHavePoints) {
    Point(Team::NEUTRAL, {5, 0, 5});
    Point(Team::HELL, {6, 0, 6});
    // Gives the origin even though a neutral point was created at (5, 0, 5). The HEAVEN request
    // below likewise does not fall back to the HELL point.
    EXPECT_EQ(map->GetSpawnPosition(Team::NEUTRAL, Hero()), glm::vec3(0.0f));
    EXPECT_EQ(map->GetSpawnPosition(Team::HEAVEN, Hero()), glm::vec3(0.0f));
    EXPECT_EQ(map->GetSpawnPosition(Team::HELL, Hero()), glm::vec3(6, 0, 6));
}

TEST_F(SpawnPointsTest, APointWhoseUserIsDestroyedIsFreedByTheWatch) {
    auto& point = Point(Team::HELL, {0, 0, 0});
    platform::Transform& hero = Hero();
    Take(Team::HELL, hero);
    // The hero never walks away here, so its destruction alone has to free the point. `hero` must
    // not be used after this line.
    world.Destroy(hero.gameObject());
    world.Advance(1.1);
    EXPECT_FALSE(point.SpawnPosition().IsUsed());
}

TEST_F(SpawnPointsTest, APointReEnabledWhileHeldResumesItsWatch) {
    auto& point = Point(Team::HELL, {0, 0, 0});
    platform::Transform& hero = Hero();
    Take(Team::HELL, hero);
    point.gameObject().SetActive(false);  // stops the object's routines
    point.gameObject().SetActive(true);
    EXPECT_TRUE(point.IsWatchingRelease());
    // 5 units is past the limit, so the point is freed only if the watch is really running again
    // and not just reported as running.
    hero.SetPosition({5, 0, 0});
    world.Advance(1.1);
    EXPECT_FALSE(point.SpawnPosition().IsUsed());
}

}  // namespace
