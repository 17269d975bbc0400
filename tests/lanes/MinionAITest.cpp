// The minion AI: walking to the lane target, swinging at it, turning on sensed enemies, and the
// target decisions when candidates die or leave.
#include <gtest/gtest.h>

#include <vector>

#include "MinionTestWorld.h"

namespace vyr_test {
namespace {

// The lane is set up by a call from each test rather than in SetUp, so a test can put a different
// minion in it, as the caster test does.
class MinionAI_ : public MinionWorldTest {
  protected:
    /// A HEAVEN melee minion at the origin walking at a HELL lane tower 20 units away.
    void SetUpLane() {
        // The tower is made before the minion and with 100000 hit points, so it is there to be
        // found from the start and outlasts the swings.
        tower = &MakeUnit("HellTower", Team::HELL, {0, 0, 20}, VYR_ETargetDescription::Tower,
                          100000, true);
        minion = &MakeMinion(EMinionType::MELEE, Team::HEAVEN, {0, 0, 0});
    }
    TestFighter* tower = nullptr;
    VYR_Minion_Actor* minion = nullptr;
};

TEST_F(MinionAI_, WalksToTheTowerStopsInsideRangeAndSwingsEveryDelayPlusInterval) {
    SetUpLane();
    // Checked before any time has run: the lane target is already set when the minion is handed
    // over.
    ASSERT_EQ(minion->TargetInRange(), tower);
    std::vector<double> swings;
    auto sub = minion->OnAttack().Subscribe([&](bool) { swings.push_back(Now()); });
    // The wait gives up after the stated number of seconds and returns false, so a minion that
    // never moves fails here instead of hanging the test.
    ASSERT_TRUE(RunUntil([&] { return minion->IsMoving(); }, 0.2));
    ASSERT_TRUE(RunUntil([&] { return AIOf(*minion).AIState() == EAIState::ATTACKING; }, 15.0));
    EXPECT_FALSE(minion->IsMoving());
    EXPECT_LT(minion->DistanceFromTarget(), minion->AutoAttackRange());
    Run(5.0);
    ASSERT_GE(swings.size(), 4u);
    // One cycle is the 0.1 s delay plus the interval. The changes fall on frame boundaries, hence
    // a tolerance of a few frames.
    const double cadence = 0.1 + minion->AutoAttackInterval();
    for (std::size_t i = 1; i < swings.size(); ++i)
        EXPECT_NEAR(swings[i] - swings[i - 1], cadence, 2.5 * kFrame) << "swing " << i;
    EXPECT_LT(tower->HitPoint(), tower->MaxHitPoint());
    EXPECT_EQ(tower->LastAttacker(), minion);
}

TEST_F(MinionAI_, ACasterStopsAtItsLongerRangeAndItsShotsHit) {
    tower =
        &MakeUnit("HellTower", Team::HELL, {0, 0, 20}, VYR_ETargetDescription::Tower, 100000, true);
    VYR_Minion_Actor& caster = MakeMinion(EMinionType::CASTER, Team::HEAVEN, {0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return AIOf(caster).AIState() == EAIState::ATTACKING; }, 15.0));
    EXPECT_GT(caster.DistanceFromTarget(), 2.0f) << "it shoots from beyond melee reach";
    // Attacking begins before a shot has landed, so the first loss of hit points is awaited
    // separately. It also ensures that there is damage to read below.
    ASSERT_TRUE(RunUntil([&] { return tower->HitPoint() < tower->MaxHitPoint(); }, 5.0));
    EXPECT_EQ(tower->LastAttacker(), &caster);
    EXPECT_EQ(tower->LastDamageReceived()->DamageType(), EDamageType::MAGICAL);
}

TEST_F(MinionAI_, ANearerEnemyInSightBecomesTheTargetAnUnlistedKindNever) {
    SetUpLane();
    // A neutral monster is not in the minions' list: never a target, however near.
    TestFighter& monster =
        MakeUnit("Monster", Team::NEUTRAL, {1, 0, 3}, VYR_ETargetDescription::Monster);
    // At about 3.2 units the monster is far nearer than the tower at 20, so distance alone would
    // have picked it.
    Run(0.5);
    EXPECT_EQ(minion->TargetInRange(), tower);
    // Placed relative to the minion's present position, because it has been walking for half a
    // second.
    TestFighter& enemy =
        MakeUnit("HellMinion", Team::HELL, minion->transform().Position() + glm::vec3(2, 0, 3),
                 VYR_ETargetDescription::Minion);
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &enemy; }, 0.2));
    ASSERT_TRUE(RunUntil([&] { return enemy.HitPoint() < enemy.MaxHitPoint(); }, 5.0))
        << "the minion turned on it and hit it";
    EXPECT_EQ(monster.HitPoint(), monster.MaxHitPoint());
}

TEST_F(MinionAI_, TargetDyingMidSwingSkipsTheHitFinishesTheSwingAndDecidesAgain) {
    SetUpLane();
    TestFighter& enemy =
        MakeUnit("HellMinion", Team::HELL, {0, 0, 1.5f}, VYR_ETargetDescription::Minion, 500);
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &enemy; }, 0.2));
    double diedAt = -1.0;
    auto sub = minion->OnAttack().Subscribe([&](bool) {
        // Later swings raise the same event, so the guard limits the kill to the first one and
        // keeps its time.
        if (diedAt < 0) {
            enemy.SetHitPoint(0);  // dies while the swing winds up
            diedAt = Now();
        }
    });
    ASSERT_TRUE(RunUntil([&] { return diedAt >= 0; }, 3.0));
    // By now the swing's hit has come due, while the swing itself runs for about 0.5 s; the checks
    // fall between the two.
    Run(0.3);
    EXPECT_EQ(enemy.LastAttacker(), nullptr) << "the swing's hit was skipped";
    EXPECT_EQ(minion->TargetInRange(), &enemy) << "no new decision before the swing ends";
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == tower; }, 0.5));
    // The new decision may not come before the swing's 0.5 s are over; two frames are allowed for
    // rounding to frame boundaries.
    EXPECT_GE(Now() - diedAt, 0.5 - 2 * kFrame);
}

TEST_F(MinionAI_, ATargetSteppingBeyondRangeIsChasedOnlyOnceTheSwingHasEnded) {
    SetUpLane();
    TestFighter& enemy =
        MakeUnit("HellMinion", Team::HELL, {0, 0, 1.5f}, VYR_ETargetDescription::Minion);
    double swungAt = -1.0;
    auto sub = minion->OnAttack().Subscribe([&](bool) {
        // Without this guard each later swing would push the enemy away again and overwrite the
        // start time.
        if (swungAt >= 0) return;
        swungAt = Now();
        enemy.transform().SetPosition(minion->transform().Position() +
                                      glm::vec3(0, 0, minion->AutoAttackRange() + 1.0f));
    });
    ASSERT_TRUE(RunUntil([&] { return swungAt >= 0; }, 3.0));
    // The state changes almost at once, but the walking waits for the end of the swing, so the two
    // are awaited separately.
    ASSERT_TRUE(RunUntil([&] { return AIOf(*minion).AIState() == EAIState::CHASSING; }, 0.1));
    ASSERT_TRUE(RunUntil([&] { return minion->IsMoving(); }, 1.0));
    EXPECT_GE(Now() - swungAt, 0.5 - 2 * kFrame) << "the swing was finished first";
    // The upper bound shows that the chase starts right after the swing, with no further wait.
    EXPECT_LE(Now() - swungAt, 0.5 + 3 * kFrame);
}

TEST_F(MinionAI_, ALeavingTargetGivesWayToTheNextNearestThenToTheLaneTarget) {
    SetUpLane();
    const glm::vec3 at = minion->transform().Position();
    // Two units away against four for the other, so the nearer one must win although the other is
    // a hero.
    TestFighter& near =
        MakeUnit("Near", Team::HELL, at + glm::vec3(2, 0, 0), VYR_ETargetDescription::Minion);
    TestFighter& far =
        MakeUnit("Far", Team::HELL, at + glm::vec3(-4, 0, 0), VYR_ETargetDescription::Hero);
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &near; }, 0.2));
    // Moved out of sight alive, so the target is dropped for leaving and not for dying.
    near.transform().SetPosition(at + glm::vec3(40, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &far; }, 0.2));
    far.transform().SetPosition(at + glm::vec3(-40, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == tower; }, 0.2));
    // Units that left are no longer candidates, and the lane target is not kept in this list.
    EXPECT_TRUE(AIOf(*minion).Targets().empty());
}

TEST_F(MinionAI_, AHeroOnceFoundDeadIsACandidateAgainAfterItComesBack) {
    SetUpLane();
    const glm::vec3 at = minion->transform().Position();
    TestFighter& hero =
        MakeUnit("Hero", Team::HELL, at + glm::vec3(3, 0, 0), VYR_ETargetDescription::Hero, 100000);
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &hero; }, 0.2));
    // Dies on the spot, still within sight, so the minion has to turn away because of the death
    // alone.
    hero.SetHitPoint(0);
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == tower; }, 1.0));
    hero.transform().SetPosition(at + glm::vec3(40, 0, 0));  // leaves, respawns, comes back
    // Gives the minion time to notice the departure before the hero is revived and put back near
    // it.
    Run(0.1);
    hero.SetHitPoint(hero.MaxHitPoint());
    hero.transform().SetPosition(minion->transform().Position() + glm::vec3(3, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return minion->TargetInRange() == &hero; }, 0.2));
}

TEST_F(MinionAI_, ADeadMinionStopsIsHiddenThenReclaimedAndLeavesTheRegistry) {
    SetUpLane();
    Run(1.0);
    // Without this the later check that the minion has stopped would prove nothing.
    ASSERT_TRUE(minion->IsMoving());
    // Turns empty once the object is destroyed, when `minion` itself must no longer be used.
    platform::Ref<platform::GameObject> object(&minion->gameObject());
    minion->SetHitPoint(0);
    Run(0.1);
    EXPECT_FALSE(minion->IsMoving());
    Run(2.0);
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden 2 s after its death";
    EXPECT_TRUE(assets->targettableMap->IsTarget(*object)) << "still resolvable while hidden";
    // Taken while the hidden minion still counts, so its removal must lower the number by exactly
    // one.
    const std::size_t registered = assets->targettableMap->Count();
    // Brings the total to 5.6 s after death, when the object is gone and its registry entry with
    // it.
    Run(3.5);
    EXPECT_FALSE(object) << "destroyed a few seconds after hiding";
    EXPECT_EQ(assets->targettableMap->Count(), registered - 1);
}

}  // namespace
}  // namespace vyr_test
