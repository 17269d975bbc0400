// The minion components built on the generic targeting and auto-attack bases.
#include <gtest/gtest.h>

#include "MinionTestWorld.h"
#include "lanes/minion/VYR_MinionTargetDecider_Controller.h"

namespace vyr_test {
namespace {

using namespace VYR::Controllers::Minion;

// Tests the target decider and the two attack components one at a time on a factory-made melee
// minion. Each test adds its component with Add, then either sets the minion's target or calls the
// component directly, and reads the result from the minion's target, its attack event and the
// enemy's hit points. SetUp registers the HELL tower in the Mid lane before making the HEAVEN
// minion, because MakeMinion takes the minion's first target from that lane.
class MinionAttackComponents : public MinionWorldTest {
  protected:
    void SetUp() override {
        MinionWorldTest::SetUp();
        tower = &MakeUnit("HellTower", Team::HELL, {0, 0, 30}, VYR_ETargetDescription::Tower,
                          100000, true);
        minion = &MakeMinion(EMinionType::MELEE, Team::HEAVEN, {0, 0, 0});
        // Only the components under test act: the minion's own AI stands down.
        AIOf(*minion).SetEnabled(false);
    }
    template <class C>
    C& Add() {
        // The component is added while the object is inactive and goes live with the second
        // SetActive, so callers get back a component on an active object.
        platform::GameObject& o = minion->gameObject();
        o.SetActive(false);
        C& c = o.AddComponent<C>();
        o.SetActive(true);
        return c;
    }
    TestFighter* tower = nullptr;
    VYR_Minion_Actor* minion = nullptr;
};

TEST_F(MinionAttackComponents, DeciderFallsBackToTheLaneTargetInsteadOfNone) {
    auto& decider = Add<VYR_MinionTargetDecider_Controller>();
    decider._laneMap = assets->minions.EnemyLaneMap(Team::HEAVEN);
    // MakeMinion has already aimed the minion at the tower. Without this reset the final check
    // would pass even if DecideTarget did nothing.
    minion->SetTargetInRange(nullptr);
    decider.DecideTarget();
    EXPECT_EQ(minion->TargetInRange(), tower);
}

TEST_F(MinionAttackComponents, MeleeAttacksOnlyWhenAskedWhileTheTargetIsInRange) {
    auto& attack = Add<VYR_MinionMeleeAttack_Controller>();
    attack.SetDamageDealerController(assets->damageDealers->ForUnit("MeleeMinion"));
    TestFighter& enemy =
        MakeUnit("Near", Team::HELL, minion->transform().Position() + glm::vec3(1, 0, 0),
                 VYR_ETargetDescription::Minion, 1000);
    minion->SetTargetInRange(&enemy);
    EXPECT_FALSE(attack.IsAttacking()) << "a target change alone starts nothing";
    int swings = 0;
    auto sub = minion->OnAttack().Subscribe([&](bool) { ++swings; });
    attack.TryAttacking(&enemy);
    Run(2.5);
    // A lower bound, so the test does not depend on the exact frame of each swing.
    EXPECT_GE(swings, 2);
    EXPECT_LT(enemy.HitPoint(), enemy.MaxHitPoint());
    // From 1 unit away to 10; the 1.5 s that follow give the running loop time to notice.
    enemy.transform().SetPosition(minion->transform().Position() + glm::vec3(10, 0, 0));
    Run(1.5);
    EXPECT_FALSE(attack.IsAttacking()) << "the loop ends once the target is out of range";
}

TEST_F(MinionAttackComponents, RangedShotAtALivingTargetInRangeSetsHasAttacked) {
    auto& attack = Add<VYR_MinionRangedAttack_Controller>();
    TestFighter& enemy =
        MakeUnit("Near", Team::HELL, minion->transform().Position() + glm::vec3(1, 0, 0),
                 VYR_ETargetDescription::Minion, 1000);
    int raised = 0;
    auto sub = minion->OnAttack().Subscribe([&](bool) { ++raised; });
    // Attack is called directly and the event counted with no world step in between, so the event
    // must be raised inside the call.
    attack.Attack(&enemy);
    EXPECT_EQ(raised, 1);
    // The enemy is still alive here, so distance alone separates this refused shot from the
    // accepted one.
    enemy.transform().SetPosition(minion->transform().Position() + glm::vec3(20, 0, 0));
    attack.Attack(&enemy);
    EXPECT_EQ(raised, 1) << "out of range: no shot";
}

}  // namespace
}  // namespace vyr_test
