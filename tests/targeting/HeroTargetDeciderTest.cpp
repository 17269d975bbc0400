/*
 * Checks how a hero picks a target from the registered living enemies within 7 units, using an
 * ordered list of wanted kinds. Decide makes a choice and stores it on the hero, Preferred only
 * reports what the choice would be, and ReDecide chooses again only when the list has changed or
 * the held target is dead or too far. After a choice for a player's hero, a watch routine drops
 * the target once it leaves the radius. The hero stands at the origin, so an enemy's coordinates
 * give its distance directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "HeroTargetingSupport.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

using Kind = VYR_ETargetDescription;
// The tests count these lines in the captured log, so the text must match what the decider writes,
// letter for letter.
constexpr const char* kFirstChoice = "I FOUND A FIRST CHOICE TARGET !";
constexpr const char* kNotFirstChoice = "I FOUND A TARGET BUT IT IS NOT THE FRIST CHOICE TARGET !";
constexpr const char* kNoTargets = "I FOUND NO VALID TARGETS";

// A null target becomes "none", so a failed comparison prints a word and nothing is dereferenced.
std::string NameOf(const ITargettable* t) {
    return t ? t->ActorName() : "none";
}

// `chosen` is the actor name of the expected target, and `line` the log text that the decision
// must write exactly once.
struct PriorityCase {
    const char* name;
    std::vector<Kind> priority;
    const char* chosen;
    const char* line;
};

class PriorityScan : public HeroTargetingTest,
                     public ::testing::WithParamInterface<PriorityCase> {};

// Kind outranks distance, and distance decides within a kind. With Hero before Minion, the hero at
// 4 units beats both the minion at 2 and the far hero at 5. With Monster first and none present,
// the scan falls through to Minion and takes the one at 2, logged as not the first choice.
TEST_P(PriorityScan, NearestOfTheMostWantedKindPresent) {
    Enemy("minion", Kind::Minion, {2, 0, 0});
    Enemy("far minion", Kind::Minion, {0, 0, 3});
    Enemy("hero", Kind::Hero, {0, 0, -4});
    Enemy("tower", Kind::Tower, {-6, 0, 0});
    Enemy("far hero", Kind::Hero, {5, 0, 0});
    // A look first: the same choice, and nothing chosen, logged or watched.
    EXPECT_EQ(NameOf(Preferred(GetParam().priority, nullptr)), GetParam().chosen);
    EXPECT_EQ(hero->TargetInRange(), nullptr);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(decider->IsWatching());
    Decide(GetParam().priority);
    EXPECT_EQ(NameOf(hero->TargetInRange()), GetParam().chosen);
    EXPECT_EQ(log.Count(GetParam().line), 1);
    EXPECT_TRUE(decider->IsWatching());
}

INSTANTIATE_TEST_SUITE_P(
    HeroTargetDecider, PriorityScan,
    ::testing::Values(
        PriorityCase{"HeroMinion", {Kind::Hero, Kind::Minion}, "hero", kFirstChoice},
        PriorityCase{"TowerHero", {Kind::Tower, Kind::Hero}, "tower", kFirstChoice},
        PriorityCase{"MinionHero", {Kind::Minion, Kind::Hero}, "minion", kFirstChoice},
        PriorityCase{"MonsterMinion", {Kind::Monster, Kind::Minion}, "minion", kNotFirstChoice}),
    vyr_test::CaseName<PriorityCase>);

// With one candidate the list is not consulted: a tower is taken although only Hero is wanted, and
// a log line of its own reports it.
TEST_F(HeroTargetingTest, SingleCandidateIsChosenWhateverThePriority) {
    Enemy("tower", Kind::Tower, {0, 0, 5});
    const std::array priority{Kind::Hero};
    Decide(priority);
    EXPECT_EQ(NameOf(hero->TargetInRange()), "tower");
    EXPECT_EQ(log.Count("I FOUND : tower AS ONLY TARGET"), 1);
    EXPECT_TRUE(decider->IsWatching());
}

// Two minions are needed, because a lone one would be chosen whatever its kind. Neither kind in
// the list is in reach, so the old target stays even at 12 units, with no log line and no watch
// started.
TEST_F(HeroTargetingTest, NoCandidateOfAListedKindKeepsThePreviousTarget) {
    TestFighter& previous = Enemy("previous", Kind::Hero, {0, 0, 12});
    hero->SetTargetInRange(&previous);
    Enemy("minion a", Kind::Minion, {2, 0, 0});
    Enemy("minion b", Kind::Minion, {3, 0, 0});
    const std::array priority{Kind::Hero, Kind::Tower};
    EXPECT_EQ(Preferred(priority, &previous), &previous);
    Decide(priority);
    EXPECT_EQ(hero->TargetInRange(), &previous);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(decider->IsWatching());
}

// Three units stand in reach but none qualifies. Having no candidates at all clears the previous
// target, unlike having candidates of unlisted kinds, which keeps it.
TEST_F(HeroTargetingTest, AlliesDeadAndUnregisteredUnitsAreNoCandidates) {
    TestFighter& previous = Enemy("previous", Kind::Hero, {0, 0, 12});
    hero->SetTargetInRange(&previous);
    Enemy("ally", Kind::Minion, {1, 0, 0}, Team::HEAVEN);
    Enemy("dead", Kind::Minion, {2, 0, 0}).SetHitPoint(0);
    // Has a collider that the physics query can find, but is not added to the target map.
    AddCollider(MakeUnit("unregistered", Team::HELL, {3, 0, 0}).gameObject(), 0.0f);
    const std::array priority{Kind::Minion};
    EXPECT_EQ(Preferred(priority, &previous), nullptr) << "nobody to look at clears the look";
    Decide(priority);
    EXPECT_EQ(hero->TargetInRange(), nullptr);
    EXPECT_EQ(log.Count(kNoTargets), 1);
}

TEST_F(HeroTargetingTest, UntargettableEnemiesAreStillCandidates) {
    Enemy("hidden", Kind::Hero, {0, 0, 3}).SetIsTargettable(false);
    const std::array priority{Kind::Hero};
    Decide(priority);
    EXPECT_EQ(NameOf(hero->TargetInRange()), "hidden");
}

// The hero at 7.01 is the more wanted kind, yet it does not count even as a second candidate: the
// log names the minion at 7 as the only target.
TEST_F(HeroTargetingTest, EnemyExactlyAtTheRadiusIsFoundJustBeyondIsNot) {
    Enemy("edge", Kind::Minion, {7, 0, 0});
    Enemy("beyond", Kind::Hero, {0, 0, -7.01f});
    const std::array priority{Kind::Hero, Kind::Minion};
    Decide(priority);
    EXPECT_EQ(NameOf(hero->TargetInRange()), "edge");
    EXPECT_EQ(log.Count("I FOUND : edge AS ONLY TARGET"), 1);
}

// The list leaves out Tower on purpose. The tower can win only as the single candidate; counted
// twice, it would go through the priority scan, match nothing and leave the hero without a target.
TEST_F(HeroTargetingTest, UnitWithSeveralCollidersCountsOnce) {
    TestFighter& tower = Enemy("tower", Kind::Tower, {0, 0, 4});
    AddCollider(tower.gameObject(), 1.0f);
    const std::array priority{Kind::Hero};
    Decide(priority);
    EXPECT_EQ(NameOf(hero->TargetInRange()), "tower");
}

class HeroWatch : public HeroTargetingTest, public ::testing::WithParamInterface<bool> {};

// The parameter is true for an AI hero. Both kinds of hero choose the same target, but the watch
// starts only for the player's, so the AI's target survives moving out to 7.01 units.
TEST_P(HeroWatch, DropsThePlayersTargetBeyondTheRadiusNeverAnAIs) {
    const bool ai = GetParam();
    hero->SetAI(ai);
    TestFighter& edge = Enemy("edge", Kind::Minion, {7, 0, 0});
    const std::array priority{Kind::Minion};
    Decide(priority);
    ASSERT_EQ(hero->TargetInRange(), &edge);
    EXPECT_EQ(decider->IsWatching(), !ai);
    Run(0.2);
    EXPECT_EQ(hero->TargetInRange(), &edge) << "exactly 7 units is inside";
    edge.transform().SetPosition({7.01f, 0, 0});
    // One physics step is enough for the watch to notice the move, and it stops itself after
    // dropping the target.
    world.RunPhysicsStep();
    EXPECT_EQ(hero->TargetInRange(), ai ? &edge : nullptr);
    EXPECT_FALSE(decider->IsWatching());
}

INSTANTIATE_TEST_SUITE_P(HeroTargetDecider, HeroWatch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AI" : "Player"; });

// Deciding twice must leave one routine running. Clearing the target does not end it, so it still
// guards a target set later by hand and drops that one at 8 units.
TEST_F(HeroTargetingTest, WatchOutlivesAClearedTargetAndIsNeverDoubled) {
    TestFighter& first = Enemy("first", Kind::Minion, {3, 0, 0});
    const std::array priority{Kind::Minion};
    Decide(priority);
    Decide(priority);
    EXPECT_EQ(world.Routines().RunningCount(VYR_Hero_TargetDecider_Controller::RoutineTag), 1u);
    hero->SetTargetInRange(nullptr);
    Run(0.2);
    EXPECT_TRUE(decider->IsWatching()) << "no target reads distance 0";
    hero->SetTargetInRange(&first);
    first.transform().SetPosition({0, 0, 8});
    world.RunPhysicsStep();
    EXPECT_EQ(hero->TargetInRange(), nullptr);
}

class HeroReDecide : public HeroTargetingTest {
  protected:
    // The held hero stands at 10 units, outside the search radius of 7 but inside the chasing
    // range of 15. Keeping the target therefore gives `held`, while any new decision can only give
    // `near`, which tells the two outcomes apart in the tests below.
    void SetUp() override {
        HeroTargetingTest::SetUp();
        held = &Enemy("held", Kind::Hero, {0, 0, 10});
        near = &Enemy("near", Kind::Minion, {2, 0, 0});
        decider->ReDecideTarget(list);  // remembers `list`; there was no target: decides
        ASSERT_EQ(hero->TargetInRange(), near);
        hero->SetTargetInRange(held);
        log.Clear();
    }
    // Lives in the fixture because the decider recognises the last list by its storage; a local
    // copy would count as a new list.
    const std::array<Kind, 2> list{Kind::Hero, Kind::Minion};
    TestFighter* held = nullptr;
    TestFighter* near = nullptr;
};

TEST_F(HeroReDecide, SameListAndLivingTargetWithinChasingRangeKeepsIt) {
    ReDecide(list);
    EXPECT_EQ(hero->TargetInRange(), held);
    held->transform().SetPosition({0, 0, 15});
    ReDecide(list);
    EXPECT_EQ(hero->TargetInRange(), held) << "15 units is still within chasing range";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(HeroReDecide, TargetBeyondChasingRangeIsReDecided) {
    held->transform().SetPosition({0, 0, 15.5f});
    ReDecide(list);
    EXPECT_EQ(hero->TargetInRange(), near);
}

TEST_F(HeroReDecide, DeadTargetIsReDecided) {
    held->SetHitPoint(0);
    ReDecide(list);
    EXPECT_EQ(hero->TargetInRange(), near);
}

// The first call sees another array and decides again, despite equal contents. The second passes
// that same array and keeps the target.
TEST_F(HeroReDecide, ListsAreComparedByIdentityNotContents) {
    const std::array<Kind, 2> sameContents = list;
    ReDecide(sameContents);
    EXPECT_EQ(hero->TargetInRange(), near);
    hero->SetTargetInRange(held);
    ReDecide(sameContents);
    EXPECT_EQ(hero->TargetInRange(), held) << "now it is the list used last time";
}

// Storage alone is not enough either: the same array holding other kinds must count as a changed
// list.
TEST_F(HeroReDecide, OneArrayRefilledWithOtherKindsIsAnotherList) {
    // A caller's own copy of the list in use, which keeps its storage when a list of the same
    // length is copied in.
    std::array<Kind, 2> copy = list;
    ReDecide(copy);
    hero->SetTargetInRange(held);
    ReDecide(copy);
    ASSERT_EQ(hero->TargetInRange(), held) << "the same array with the same kinds";
    copy = {Kind::Minion, Kind::Hero};
    ReDecide(copy);
    EXPECT_EQ(hero->TargetInRange(), near);
}

// While locked, a changed list does not cause a new decision but is still recorded. After
// unlocking, the same list is therefore no change, and the held target at 10 units stays.
TEST_F(HeroReDecide, LockedTargetIsKeptButTheListIsRemembered) {
    const std::array<Kind, 1> other{Kind::Minion};
    hero->SetIsTargetLocked(true);
    ReDecide(other);
    EXPECT_EQ(hero->TargetInRange(), held);
    hero->SetIsTargetLocked(false);
    ReDecide(other);
    EXPECT_EQ(hero->TargetInRange(), held) << "`other` became the last list while locked";
}

}  // namespace
}  // namespace vyr_test
