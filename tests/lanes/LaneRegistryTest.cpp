// The lane registry's two questions: the active tower of a lane and whether the nexus is open.
#include <gtest/gtest.h>

#include "core/TestFighter.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/scene/world.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using VYR::Actors::Tower::VYR_Lane_Actor;
using VYR::Maps::VYR_SO_Lane_Map;
using VYR::Tower::TowerLane;
using vyr_test::PrintTo;

// Builds a lane map by hand from test fighters and asks it for a lane's target and for the state
// of the nexus. Lane() makes a lane actor with the given number of towers and enters it under its
// key, so a test steers the map through tower counts. The parameterized cases reuse the same world
// and map. A nexus exists only in the tests that add one.
class LaneRegistry : public ::testing::Test {
  protected:
    TestFighter& Unit(const char* name) {
        auto& u = world.CreateObject(name).AddComponent<TestFighter>();
        u.SetMaxHitPoint(10);
        u.SetHitPoint(10);
        return u;
    }
    VYR_Lane_Actor& Lane(TowerLane key, int towers) {
        auto& lane = world.CreateObject("lane").AddComponent<VYR_Lane_Actor>();
        lane.Lane = key;
        for (int i = 0; i < towers; ++i) lane.Towers.emplace_back(&Unit("tower"));
        map.AddTarget(key, &lane);
        return lane;
    }
    platform::World world;
    VYR_SO_Lane_Map map;
};

TEST_F(LaneRegistry, ActiveTowerIsTheFirstUnprunedTowerThenTheNexus) {
    VYR_Lane_Actor& mid = Lane(TowerLane::Mid, 3);
    TestFighter& nexus = Unit("nexus");
    map.AddNexus(&nexus);
    // Both pointers are taken before the erase below, which shifts the indexes.
    auto* t1 = mid.Towers[0].Get();
    auto* t2 = mid.Towers[1].Get();
    EXPECT_EQ(map.GetActiveTower(TowerLane::Mid), t1);
    t1->SetHitPoint(0);  // dead but not yet pruned: still the active tower
    EXPECT_EQ(map.GetActiveTower(TowerLane::Mid), t1);
    // The removal is done by hand to show that the choice follows the list and not hit points:
    // with t1 erased, t2 is at the front.
    mid.Towers.erase(mid.Towers.begin());
    EXPECT_EQ(map.GetActiveTower(TowerLane::Mid), t2);
    mid.Towers.clear();
    EXPECT_EQ(map.GetActiveTower(TowerLane::Mid), &nexus);
}

TEST_F(LaneRegistry, EmptiedLaneWithoutNexusGivesNoTarget) {
    Lane(TowerLane::Top, 0);
    EXPECT_EQ(map.GetActiveTower(TowerLane::Top), nullptr);
}

struct NexusCase {
    const char* name;
    int top, mid, bot;  // towers left per lane
    bool open;
};
class NexusOpen : public LaneRegistry, public ::testing::WithParamInterface<NexusCase> {};

TEST_P(NexusOpen, OpensAsSoonAsOneLaneHasLostAllItsTowers) {
    const NexusCase& c = GetParam();
    Lane(TowerLane::Top, c.top);
    Lane(TowerLane::Mid, c.mid);
    Lane(TowerLane::Bot, c.bot);
    EXPECT_EQ(map.IsNexusOpen(), c.open);
}

// One empty lane is enough: 2, 2, 0 is open, while 3, 1, 2 stays closed because its weakest lane
// still has a tower. No nexus is added here, so the answer rests on the lanes alone.
INSTANTIATE_TEST_SUITE_P(Lanes, NexusOpen,
                         ::testing::Values(NexusCase{"AllGuarded", 3, 1, 2, false},
                                           NexusCase{"MidLost", 3, 0, 3, true},
                                           NexusCase{"TopLost", 0, 3, 3, true},
                                           NexusCase{"BotLost", 2, 2, 0, true},
                                           NexusCase{"AllLost", 0, 0, 0, true}),
                         CaseName<NexusCase>);

TEST_F(LaneRegistry, ClearDropsTheLanesButKeepsTheNexusAndALaneIsReplacedByItsLastEntry) {
    VYR_Lane_Actor& first = Lane(TowerLane::Bot, 1);
    // This second entry under Bot must take the place of the first, not join it.
    VYR_Lane_Actor& second = Lane(TowerLane::Bot, 2);
    EXPECT_EQ(map.LaneOf(TowerLane::Bot), &second);
    EXPECT_NE(map.LaneOf(TowerLane::Bot), &first);
    TestFighter& nexus = Unit("nexus");
    map.AddNexus(&nexus);
    Lane(TowerLane::Top, 1);
    map.Clear();
    // Mid was never entered, so it has to read as absent just like the two cleared keys.
    for (TowerLane key : {TowerLane::Top, TowerLane::Mid, TowerLane::Bot})
        EXPECT_FALSE(map.IsTarget(key));
    EXPECT_EQ(map.Nexus(), &nexus);
}

}  // namespace
}  // namespace vyr_test
