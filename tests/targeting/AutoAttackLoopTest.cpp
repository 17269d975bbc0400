/*
 * Checks the timed strike loop that a target change starts on an attacker, in simulated time moved
 * on by Run. RecordingAttack notes when and whom it strikes, so the loop tests can compare whole
 * schedules, while the melee tests use a damage dealer and watch hit points. A new loop strikes at
 * once and then waits one interval between strikes. A changed target, a death or a new interval
 * takes effect at the next strike time, but disabling the controller stops its loop immediately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TargetingTestSupport.h"
#include "combat/damage/VYR_SO_TrueDamageDealer_Controller.h"
#include "targeting/attack/VYR_Abs_BaseAutoAttack_Controller.h"
#include "targeting/attack/VYR_Abs_MeleeAttack_Controller.h"

namespace vyr_test {
namespace {

using VYR::Controllers::Attack::VYR_Abs_BaseAutoAttack_Controller;
using VYR::Controllers::Attack::VYR_Abs_MeleeAttack_Controller;
using VYR::Controllers::Attack::Implementation::VYR_SO_TrueDamageDealer_Controller;

// The target is only compared by address and is not owned.
struct Strike {
    double time;
    const ITargettable* target;
};

/// The loop under test with a strike that only records when and whom it struck.
class RecordingAttack : public VYR_Abs_BaseAutoAttack_Controller<TestFighter> {
  public:
    // The time comes from the world's clock, so the recorded schedule does not depend on how fast
    // the test runs.
    void Attack(ITargettable* target) override { strikes.push_back({world().Time().time, target}); }
    std::vector<Strike> strikes;
};

class MeleeAttack : public VYR_Abs_MeleeAttack_Controller<TestFighter> {};

class AutoAttackLoopTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        attacker = &MakeUnit("tower", Team::HEAVEN, {0, 0, 0}, VYR_ETargetDescription::Tower);
        attacker->SetAutoAttackInterval(1.0f);
        attacker->SetAutoAttackRange(5.0f);
        Wire(*attacker,
             [&](platform::GameObject& o) { loop = &o.AddComponent<RecordingAttack>(); });
        first = &MakeUnit("first", Team::HELL, {3, 0, 0});
        second = &MakeUnit("second", Team::HELL, {4, 0, 0});
    }
    std::vector<double> StrikeTimes() const {
        std::vector<double> times;
        for (const Strike& s : loop->strikes) times.push_back(s.time);
        return times;
    }

    TestFighter* attacker = nullptr;
    TestFighter* first = nullptr;
    TestFighter* second = nullptr;
    RecordingAttack* loop = nullptr;
};

// Sizes are compared first, so a missing or extra strike fails the match and the index stays valid
// for both lists. Each pair of times may differ by up to a millisecond.
MATCHER_P(TimesNear, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        if (std::abs(arg[i] - expected[i]) > 1e-3) return false;
    return true;
}

TEST_F(AutoAttackLoopTest, StrikesAtOnceThenEveryInterval) {
    attacker->SetTargetInRange(first);
    EXPECT_TRUE(loop->IsAttacking());
    // Strikes fall at 0, 1 and 2 s; the next would be due at 3 s, after the run ends.
    Run(2.5);
    EXPECT_THAT(StrikeTimes(), TimesNear(std::vector<double>{0.0, 1.0, 2.0}));
    for (const Strike& s : loop->strikes) EXPECT_EQ(s.target, first);
}

TEST_F(AutoAttackLoopTest, IntervalIsReadAtEachStrike) {
    attacker->SetTargetInRange(first);
    attacker->SetAutoAttackInterval(0.5f);  // the first wait was already taken at 1 s
    // The wait of 1 s ends at 1.0, then waits of 0.5 s give 1.5 and 2.0; the strike due at 2.5
    // lies beyond the run.
    Run(2.1);
    EXPECT_THAT(StrikeTimes(), TimesNear(std::vector<double>{0.0, 1.0, 1.5, 2.0}));
}

TEST_F(AutoAttackLoopTest, DeadTargetIsDroppedAtTheNextStrike) {
    attacker->SetTargetInRange(first);
    Run(0.5);
    first->SetHitPoint(0);
    EXPECT_EQ(attacker->TargetInRange(), first) << "nothing reacts before the next strike time";
    // This reaches 1.5 s and so passes the strike time at 1.0, where the loop finds the target
    // dead, clears it and ends without striking.
    Run(1.0);
    EXPECT_EQ(attacker->TargetInRange(), nullptr);
    EXPECT_FALSE(loop->IsAttacking());
    Run(2.0);
    EXPECT_EQ(loop->strikes.size(), 1u);
}

TEST_F(AutoAttackLoopTest, TwoTargetChangesWithinAnIntervalStartOneLoop) {
    attacker->SetTargetInRange(first);
    Run(0.3);
    attacker->SetTargetInRange(second);
    // The loop is in its first wait at 0.3 s. A second loop would have struck at once and added a
    // strike at 0.3 to the times checked below.
    EXPECT_EQ(world.Routines().RunningCount(RecordingAttack::RoutineTag), 1u);
    Run(1.0);
    ASSERT_THAT(StrikeTimes(), TimesNear(std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(loop->strikes[0].target, first);
    EXPECT_EQ(loop->strikes[1].target, second) << "the change took effect at the next strike";
}

TEST_F(AutoAttackLoopTest, EndsWhenTheTargetIsNoneOrTheAttackerDies) {
    attacker->SetTargetInRange(first);
    Run(0.5);
    attacker->SetTargetInRange(nullptr);
    // The loop is still waiting when the target is cleared at 0.5 s; it ends when the wait runs
    // out at 1.0, and the run goes on to 1.5.
    Run(1.0);
    EXPECT_FALSE(loop->IsAttacking());
    attacker->SetTargetInRange(second);  // a new loop strikes at once, however recent the last
    EXPECT_EQ(loop->strikes.size(), 2u);
    attacker->SetHitPoint(0);
    // The attacker dies at 1.5 s, just after the new loop's first strike. The next is due at 2.5,
    // inside this run, and must not happen.
    Run(1.5);
    EXPECT_FALSE(loop->IsAttacking());
    EXPECT_EQ(loop->strikes.size(), 2u);
}

TEST_F(AutoAttackLoopTest, ChangeToNoneOrADeadTargetStartsNothing) {
    second->SetHitPoint(0);
    attacker->SetTargetInRange(second);
    attacker->SetTargetInRange(nullptr);
    // Both changes have been made by now, with no time passed; a loop started by either would have
    // struck at once and left an entry in the list.
    EXPECT_FALSE(loop->IsAttacking());
    EXPECT_TRUE(loop->strikes.empty());
}

TEST_F(AutoAttackLoopTest, DisablingMidWaitStopsUntilTheNextTargetChange) {
    attacker->SetTargetInRange(first);
    Run(0.5);
    loop->SetEnabled(false);
    EXPECT_FALSE(loop->IsAttacking());
    Run(1.0);
    loop->SetEnabled(true);
    // The clock goes from 1.5 to 3.0 s with the controller enabled and a live target still set,
    // yet no strike is added.
    Run(1.5);
    EXPECT_EQ(loop->strikes.size(), 1u) << "re-enabling does not restart the loop";
    attacker->SetTargetInRange(second);
    EXPECT_EQ(loop->strikes.size(), 2u);
    // The tolerance is far below any interval: the new strike has to fall at the very moment of
    // the target change.
    EXPECT_NEAR(loop->strikes.back().time, Now(), 1e-9);
}

TEST_F(AutoAttackLoopTest, DisabledControllerIgnoresTargetChanges) {
    loop->SetEnabled(false);
    attacker->SetTargetInRange(first);
    EXPECT_FALSE(loop->IsAttacking());
    EXPECT_TRUE(loop->strikes.empty());
}

TEST_F(AutoAttackLoopTest, LoopsOfSeveralControllersAreStoppedIndividually) {
    auto& other = MakeUnit("other", Team::HEAVEN, {1, 0, 0});
    other.SetAutoAttackInterval(1.0f);
    RecordingAttack* otherLoop = nullptr;
    Wire(other, [&](platform::GameObject& o) { otherLoop = &o.AddComponent<RecordingAttack>(); });
    attacker->SetTargetInRange(first);
    other.SetTargetInRange(first);
    EXPECT_EQ(world.Routines().RunningCount(RecordingAttack::RoutineTag), 2u);
    // Both loops run under the same tag, so the count dropping from 2 to 1 shows that disabling
    // one controller ended its own loop and not everything with that tag.
    loop->SetEnabled(false);
    EXPECT_TRUE(otherLoop->IsAttacking());
    EXPECT_EQ(world.Routines().RunningCount(RecordingAttack::RoutineTag), 1u);
}

class MeleeAttackTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        attacker = &MakeUnit("minion", Team::HEAVEN, {0, 0, 0});
        attacker->SetAutoAttackInterval(1.0f);
        attacker->SetAutoAttackRange(2.0f);
        attacker->SetPhysicalDamage(10);
        Wire(*attacker, [&](platform::GameObject& o) {
            melee = &o.AddComponent<MeleeAttack>();
            // With this dealer a strike of 10 physical damage takes off exactly 10 hit points, so
            // the tests can count hits from what is left.
            melee->SetDamageDealerController(
                std::make_shared<VYR_SO_TrueDamageDealer_Controller>(EDamageType::TRUE));
        });
        // Just outside the range of 2.0, so the first strike misses unless a test moves the enemy
        // closer.
        target = &MakeUnit("enemy", Team::HELL, {2.1f, 0, 0});
    }
    TestFighter* attacker = nullptr;
    TestFighter* target = nullptr;
    MeleeAttack* melee = nullptr;
};

TEST_F(MeleeAttackTest, OutOfRangeStrikeIsSkippedButTheLoopGoesOn) {
    attacker->SetTargetInRange(target);
    EXPECT_EQ(target->HitPoint(), 100);
    EXPECT_TRUE(melee->IsAttacking());
    Run(0.5);
    target->transform().SetPosition({2.0f, 0, 0});  // exactly at range counts as in range
    // The clock reaches 1.1 s, which takes in the strike at 1.0 only. One hit lowers 100 to 90;
    // the strike at 0 was out of range.
    Run(0.6);
    EXPECT_EQ(target->HitPoint(), 90);
    EXPECT_EQ(target->LastAttacker(), attacker);
    EXPECT_EQ(attacker->LastEnemyHit(), target);
}

TEST_F(MeleeAttackTest, KillingHitEndsTheLoopAtTheNextStrike) {
    target->transform().SetPosition({1, 0, 0});
    // Two hits of 10 kill: the strike at 0 leaves 10 and the one at 1.0 leaves 0. The loop notices
    // the death at 2.0, within the second run.
    target->SetHitPoint(20);
    attacker->SetTargetInRange(target);
    Run(1.1);
    EXPECT_FALSE(target->IsAlive());
    EXPECT_EQ(attacker->TargetInRange(), target) << "dropped only at the next strike";
    Run(1.0);
    EXPECT_EQ(attacker->TargetInRange(), nullptr);
    EXPECT_FALSE(melee->IsAttacking());
}

TEST_F(MeleeAttackTest, UsesTheSiblingActorWhenNoneIsAuthored) {
    EXPECT_EQ(melee->Actor(), attacker);
}

}  // namespace
}  // namespace vyr_test
