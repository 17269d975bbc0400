/*
 * Exercises the registry that pairs game objects with their targettable side: entries are added,
 * overwritten, removed and cleared, then looked up relative to a calling team. The fixture
 * supplies a world and an empty map; creating a unit does not register it, so tests call AddTarget
 * themselves. The last test destroys a registered unit and checks that its entry stops counting.
 */
#include <gtest/gtest.h>

#include "core/TestFighter.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

using VYR::Maps::VYR_SO_Targettable_Map;
using vyr_test::TestFighter;

namespace {

class TargettableMapTest : public ::testing::Test {
  protected:
    TestFighter& Unit(const char* name, Team team) {
        auto& unit = world.CreateObject(name).AddComponent<TestFighter>();
        unit.SetTeam(team);
        return unit;
    }
    // Declared before the map, so the map is destroyed first, while the objects it refers to still
    // exist.
    platform::World world;
    VYR_SO_Targettable_Map map;
};

TEST_F(TargettableMapTest, AddOverwriteRemoveAndClear) {
    auto& a = Unit("a", Team::HEAVEN);
    auto& b = Unit("b", Team::HELL);
    map.AddTarget(a.gameObject(), &a);
    map.AddTarget(b.gameObject(), &b);
    EXPECT_TRUE(map.IsTarget(a.gameObject()));
    EXPECT_EQ(map.GetTargettable(b.gameObject()), &b);
    EXPECT_EQ(map.Count(), 2u);

    // The value need not belong to the key's object: the map keeps the pairing it is given.
    map.AddTarget(a.gameObject(), &b);  // overwrite
    EXPECT_EQ(map.GetTargettable(a.gameObject()), &b);
    map.RemoveTarget(a.gameObject());
    map.RemoveTarget(a.gameObject());  // absent: nothing happens
    EXPECT_FALSE(map.IsTarget(a.gameObject()));
    // The removed entry also pointed at b, but b's own entry has a different key and must survive.
    EXPECT_TRUE(map.IsTarget(b.gameObject()));
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_FALSE(map.IsTarget(b.gameObject()));
}

TEST_F(TargettableMapTest, NeutralUnitsAreEveryonesEnemy) {
    auto& monster = Unit("monster", Team::NEUTRAL);
    auto& tower = Unit("tower", Team::HELL);
    auto& stranger = Unit("stranger", Team::HEAVEN);
    map.AddTarget(monster.gameObject(), &monster);
    map.AddTarget(tower.gameObject(), &tower);
    struct Case {
        TestFighter* unit;
        Team caller;
        bool enemy;
    };
    // The stranger is never added, so although HEAVEN and HELL are enemies, its row expects null
    // from both lookups.
    const Case cases[] = {
        {&monster, Team::HEAVEN, true}, {&monster, Team::HELL, true},
        {&tower, Team::HEAVEN, true},   {&tower, Team::HELL, false},
        {&stranger, Team::HELL, false},
    };
    for (const Case& c : cases) {
        const bool registered = map.IsTarget(c.unit->gameObject());
        EXPECT_EQ(map.GetEnemyTargettable(c.unit->gameObject(), c.caller),
                  c.enemy ? c.unit : nullptr)
            << c.unit->gameObject().Name() << " for " << int(c.caller);
        // A teammate is registered and not an enemy: the tower asked for by HELL qualifies, while
        // the stranger fails on registration.
        EXPECT_EQ(map.GetTeammateTargettable(c.unit->gameObject(), c.caller),
                  registered && !c.enemy ? c.unit : nullptr)
            << c.unit->gameObject().Name() << " for " << int(c.caller);
    }
}

TEST_F(TargettableMapTest, DestroyedUnitsReadAsAbsentAndMissingKeysAreLogged) {
    auto& gone = Unit("gone", Team::HELL);
    auto& other = Unit("other", Team::HELL);
    map.AddTarget(gone.gameObject(), &gone);
    platform::GameObject& key = gone.gameObject();
    // The ref reports when the object is really gone; the plain reference above it must not be
    // used after that.
    const platform::Ref<platform::GameObject> alive(&key);
    world.Destroy(key);
    world.Step(1.0f / 60);
    ASSERT_FALSE(alive);
    // The object is gone; a fresh object never reuses its id, so nothing aliases the old entry.
    auto& fresh = Unit("fresh", Team::HELL);
    EXPECT_FALSE(map.IsTarget(fresh.gameObject()));
    // One entry was added and never removed, so a count of 0 shows that entries of destroyed
    // objects are not counted.
    EXPECT_EQ(map.Count(), 0u);

    platform::LogCapture log;
    EXPECT_EQ(map.GetTargettable(other.gameObject()), nullptr);
    EXPECT_TRUE(log.Contains("\"other\" is not a registered target"));
}

}  // namespace
