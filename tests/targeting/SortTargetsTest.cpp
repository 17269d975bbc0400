/*
 * Checks that target lists are sorted by distance from a character, nearest first, in place and
 * with ties left in order. Units are placed by their offset from the character, and results are
 * compared as lists of names. The same expectations cover raw pointers, references that can
 * outlive their unit, and the priority helper, which must agree with the plain sort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TargetingTestSupport.h"
#include "targeting/utils/SortTargets.h"
#include "targeting/utils/TargettingPriority.h"

namespace vyr_test {
namespace {

using VYR::Targetting::Utils::SortTargets;
using VYR::Targetting::Utils::TargettingPriority;

class SortTargetsTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        character = &world.CreateObject("character").transform();
        // Away from the world origin, so sorting by distance from the origin instead of from the
        // character can give a different order.
        character->SetPosition({1, 0, 1});
    }
    ITargettable* At(const std::string& name, glm::vec3 offset) {
        return &MakeUnit(name, Team::HELL, glm::vec3(1, 0, 1) + offset);
    }
    // TargetOf lets one helper read both raw pointers and Refs; an entry whose unit is gone is
    // shown as "null".
    template <class List>
    static std::vector<std::string> NamesOf(const List& list) {
        std::vector<std::string> names;
        for (const auto& t : list) {
            const ITargettable* p = VYR::Targetting::Utils::detail::TargetOf(t);
            names.push_back(p ? p->ActorName() : "null");
        }
        return names;
    }
    platform::Transform* character = nullptr;
};

using NameList = std::vector<std::string>;

// "high" is only 0.5 away on the ground but about 9.01 in 3D, so it must come after "six".
TEST_F(SortTargetsTest, NearestFirstByThreeDimensionalDistance) {
    // "high" is nearest on the ground plane but farthest in 3D.
    std::vector<ITargettable*> list = {At("six", {6, 0, 0}), At("high", {0, 9, 0.5f}),
                                       At("two", {0, 0, -2}), At("four", {-4, 0, 0})};
    SortTargets::ByDistance(list, *character);
    EXPECT_EQ(NamesOf(list), (NameList{"two", "four", "six", "high"}));
}

// Four units share distance 3 in different directions, so only a stable sort gives a, b, c, d
// after "near".
TEST_F(SortTargetsTest, EqualDistancesKeepTheirOrder) {
    std::vector<ITargettable*> list = {At("a", {3, 0, 0}), At("b", {0, 0, 3}),
                                       At("near", {1, 0, 0}), At("c", {-3, 0, 0}),
                                       At("d", {0, 0, -3})};
    SortTargets::ByDistance(list, *character);
    EXPECT_EQ(NamesOf(list), (NameList{"near", "a", "b", "c", "d"}));
}

TEST_F(SortTargetsTest, EmptyAndSingleListsAreUntouched) {
    std::vector<ITargettable*> empty;
    SortTargets::ByDistance(empty, *character);
    EXPECT_TRUE(empty.empty());
    std::vector<ITargettable*> one = {At("only", {9, 0, 0})};
    SortTargets::ByDistance(one, *character);
    EXPECT_EQ(NamesOf(one), (NameList{"only"}));
}

// At distance 1 "gone" would sort first if it were alive. Once destroyed, its Ref reads as null
// and has to go behind the living units.
TEST_F(SortTargetsTest, RefListsSortTooAndDestroyedUnitsSinkToTheEnd) {
    ITargettable* gone = At("gone", {1, 0, 0});
    std::vector<platform::Ref<ITargettable>> list = {gone, At("five", {5, 0, 0}),
                                                     At("three", {0, 0, 3})};
    world.Destroy(dynamic_cast<TestFighter*>(gone)->gameObject());
    Run(kFrame);
    SortTargets::ByDistance(list, *character);
    EXPECT_EQ(NamesOf(list), (NameList{"three", "five", "null"}));
}

// "mid" and "tie" are both at 3, so the comparison with the plain sort also covers the order of
// ties. The address check shows that the caller's own list is returned, not a copy.
TEST_F(SortTargetsTest, PriorityHelperSortsTheSameAndReturnsItsList) {
    std::vector<ITargettable*> list = {At("far", {5, 0, 0}), At("mid", {3, 0, 0}),
                                       At("tie", {0, 0, 3}), At("near", {1, 0, 0})};
    std::vector<ITargettable*> copy = list;
    SortTargets::ByDistance(copy, *character);
    TargettingPriority priority;
    std::vector<ITargettable*>& sorted = priority.SortTargetsByDistance(list, *character);
    EXPECT_EQ(&sorted, &list);
    EXPECT_EQ(list, copy);
}

}  // namespace
}  // namespace vyr_test
