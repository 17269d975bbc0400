/*
 * Checks how a tower's target decider chooses among the units inside a trigger sphere. The fixture
 * builds a tower whose child object holds the sphere and the decider, and records every target
 * change in a trace. The tests move units with MoveTo, whose physics step lets contacts begin or
 * end, then look at the tower's target, the decider's candidates or the trace. Decisions follow
 * contact changes, so a death or a move within the sphere alters nothing until another unit enters
 * or leaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TargetingTestSupport.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "targeting/ai/VYR_AI_TargetDecider_Controller.h"

namespace vyr_test {
namespace {

using Kind = VYR_ETargetDescription;

class TowerDecider
    : public VYR::Controllers::Attack::VYR_AI::VYR_AI_TargetDecider_Controller<TestFighter> {};

// Null becomes "none", so a cleared target can be compared and shown in the trace like a named
// one.
std::string NameOf(const ITargettable* t) {
    return t ? t->ActorName() : "none";
}

/// A HEAVEN tower at the origin whose child object holds a detection volume of radius 6.
class AITargetDeciderTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        tower = &MakeUnit("tower", Team::HEAVEN, {0, 0, 0}, Kind::Tower);
        Body(*tower);
        platform::GameObject& range = world.CreateObject("tower range", &tower->transform());
        // Kept inactive until the sphere, the decider, its kind list and its map are all set, so
        // activation finds them in place.
        range.SetActive(false);
        auto& volume = range.AddComponent<platform::SphereCollider>();
        volume.SetRadius(6.0f);
        volume.SetIsTrigger(true);
        decider = &range.AddComponent<TowerDecider>();
        decider->DefaultTargetingPriority = {Kind::Hero, Kind::Minion};
        decider->SetTargetMap(map);
        range.SetActive(true);
        changes = tower->OnTargetChange().Subscribe(
            [this](ITargettable* t) { trace.push_back(NameOf(t)); });
    }
    /// A solid body of radius 0.5 on the unit's object, registered as the unit.
    void Body(TestFighter& unit) {
        unit.gameObject().AddComponent<platform::SphereCollider>().SetRadius(0.5f);
        map->AddTarget(unit.gameObject(), &unit);
    }
    /// A registered unit with a body, placed outside the volume.
    TestFighter& Unit(const std::string& name, Kind kind, Team team = Team::HELL) {
        // The start point is about 56.6 from the tower, far beyond the 6.5 at which a body of
        // radius 0.5 touches the volume.
        TestFighter& unit = MakeUnit(name, team, {40, 0, 40}, kind);
        Body(unit);
        return unit;
    }
    void MoveTo(TestFighter& unit, glm::vec3 position) {
        unit.transform().SetPosition(position);
        // Setting the position alone brings no contact change; the step does. One step per move
        // also makes units enter or leave one at a time.
        world.RunPhysicsStep();
    }
    std::string Target() const { return NameOf(tower->TargetInRange()); }

    std::vector<std::string> trace;  // target changes, in order
    std::shared_ptr<VYR::Maps::VYR_SO_Targettable_Map> map =
        std::make_shared<VYR::Maps::VYR_SO_Targettable_Map>();
    platform::PhysicsWorld& physics = platform::PhysicsWorld::Of(world);
    TestFighter* tower = nullptr;
    TowerDecider* decider = nullptr;
    // Declared after trace, so it is destroyed before the vector its callback appends to.
    platform::Subscription changes;
};

TEST_F(AITargetDeciderTest, TakesTheAttackerFromItsParent) {
    EXPECT_EQ(decider->Attacker(), tower);
}

TEST_F(AITargetDeciderTest, IgnoresAlliesUnlistedKindsDeadAndUnregisteredUnits) {
    TestFighter& ally = Unit("allied minion", Kind::Minion, Team::HEAVEN);
    TestFighter& enemyTower = Unit("enemy tower", Kind::Tower);
    TestFighter& dead = Unit("dead minion", Kind::Minion);
    // Killed before it enters, so it has to be refused on entry; the pruning test covers a death
    // after entry.
    dead.SetHitPoint(0);
    TestFighter& stray = MakeUnit("unregistered", Team::HELL, {40, 0, 40});
    // The collider is added without Body, so the unit touches the volume but has no entry in the
    // map.
    stray.gameObject().AddComponent<platform::SphereCollider>();
    MoveTo(ally, {1, 0, 0});
    MoveTo(enemyTower, {2, 0, 0});
    MoveTo(dead, {3, 0, 0});
    MoveTo(stray, {0, 0, 1});
    EXPECT_TRUE(decider->Targets().empty());
    EXPECT_TRUE(trace.empty()) << "nothing changed, nothing raised";
}

TEST_F(AITargetDeciderTest, ChoosesTheNearestWhateverItsKind) {
    TestFighter& hero = Unit("hero", Kind::Hero);
    TestFighter& minion = Unit("minion", Kind::Minion);
    MoveTo(hero, {0, 0, 5});
    EXPECT_EQ(Target(), "hero");
    MoveTo(minion, {2, 0, 0});
    EXPECT_EQ(Target(), "minion") << "the list only filters; the nearest wins";
    // The hero is now nearer, 1 against 3, so a fresh decision would pick it. The trace of two
    // entries shows that none was made.
    hero.transform().SetPosition({0, 0, 1});
    MoveTo(minion, {3, 0, 0});  // both still inside: no contact changes, no decision
    EXPECT_EQ(Target(), "minion");
    EXPECT_EQ(trace, (std::vector<std::string>{"hero", "minion"}));
}

TEST_F(AITargetDeciderTest, LeavingUnitsHandTheTargetOnThenClearIt) {
    TestFighter& near = Unit("near", Kind::Minion);
    TestFighter& far = Unit("far", Kind::Minion);
    MoveTo(near, {1, 0, 0});
    MoveTo(far, {-4, 0, 0});
    EXPECT_EQ(Target(), "near");
    MoveTo(near, {20, 0, 0});
    EXPECT_EQ(Target(), "far");
    MoveTo(far, {-20, 0, 0});
    EXPECT_EQ(Target(), "none");
    EXPECT_TRUE(decider->Targets().empty());
}

TEST_F(AITargetDeciderTest, DeadCandidatesArePrunedAtTheNextDecision) {
    TestFighter& first = Unit("first", Kind::Minion);
    TestFighter& second = Unit("second", Kind::Minion);
    MoveTo(first, {1, 0, 0});
    first.SetHitPoint(0);
    EXPECT_EQ(Target(), "first") << "a death alone decides nothing";
    // The entry of the second unit forces a decision. The dead one is nearer, 1 against 4, yet it
    // is removed and one candidate remains.
    MoveTo(second, {4, 0, 0});
    EXPECT_EQ(Target(), "second");
    EXPECT_EQ(decider->Targets().size(), 1u);
}

TEST_F(AITargetDeciderTest, DestroyedCandidateLeavesTheVolume) {
    TestFighter& doomed = Unit("doomed", Kind::Minion);
    TestFighter& other = Unit("other", Kind::Minion);
    MoveTo(doomed, {1, 0, 0});
    MoveTo(other, {3, 0, 0});
    world.Destroy(doomed.gameObject());
    world.RunPhysicsStep();
    EXPECT_EQ(Target(), "other");
    EXPECT_EQ(decider->Targets().size(), 1u);
}

TEST_F(AITargetDeciderTest, RespawnedHeroIsACandidateAgain) {
    TestFighter& hero = Unit("hero", Kind::Hero);
    TestFighter& minion = Unit("minion", Kind::Minion);
    MoveTo(hero, {1, 0, 0});
    hero.SetHitPoint(0);
    // The hero is dropped while its body is still inside the volume, so it has to leave and enter
    // again to be considered.
    MoveTo(minion, {5, 0, 0});  // this decision finds the hero dead
    ASSERT_EQ(Target(), "minion");
    MoveTo(hero, {30, 0, 0});  // respawned at its base, far away
    // Hit points come back while the hero is outside, so its entry at distance 2 finds it alive
    // and nearer than the minion at 5.
    hero.SetHitPoint(100);
    MoveTo(hero, {2, 0, 0});  // walks back in
    EXPECT_EQ(Target(), "hero");
}

TEST_F(AITargetDeciderTest, OverlappingDetectionVolumesAreNotUnits) {
    TestFighter& minion = Unit("minion", Kind::Minion);
    platform::GameObject& object = minion.gameObject();
    object.SetActive(false);
    auto& sight = object.AddComponent<platform::SphereCollider>();
    sight.SetRadius(5.0f);
    sight.SetIsTrigger(true);
    object.SetActive(true);
    // At distance 10 the sight volume overlaps the tower's, as 5 + 6 = 11, but the body does not,
    // as 0.5 + 6 = 6.5.
    MoveTo(minion, {10, 0, 0});  // only its sight volume reaches the tower's
    EXPECT_TRUE(decider->Targets().empty());
    MoveTo(minion, {3, 0, 0});
    EXPECT_EQ(decider->Targets().size(), 1u) << "its body counts once";
}

}  // namespace
}  // namespace vyr_test
