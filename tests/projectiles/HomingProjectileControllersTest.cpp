/*
 * Flies minion, tower and hero projectiles at a target in a simulated world and checks how they
 * move, whom they hit and when they vanish. The fixture places a shooter at the origin and an
 * enemy target 10 units along x. Tests launch a shot with Fire, or let an auto-attack do it, then
 * advance time with Run and read back positions, hit points and events. A shot may be destroyed
 * during a Run, so tests that outlast one hold it in a Ref, which then turns false. The
 * projectile's model component is also tested alone on a bare object.
 */
#include <gtest/gtest.h>

#include "ProjectileTestSupport.h"
#include "projectiles/VYR_MinionProjectile_Controller.h"
#include "projectiles/VYR_Projectile_Actor.h"
#include "projectiles/VYR_Projectile_Controller.h"
#include "projectiles/VYR_TowerProjectile_Controller.h"
#include "support/case_names.h"
#include "targeting/attack/VYR_Abs_RangedAutoAttack_Controller.h"

namespace vyr_test {
namespace {

using vyr_test::PrintTo;

using VYR::Actor::Projectile::VYR_Projectile_Actor;
using VYR::Content::ProjectileController;

class HomingProjectileTest : public ProjectileTest {
  protected:
    void SetUp() override {
        shooter = &MakeBody("shooter", Team::HEAVEN, {0, 0, 0});
        target = &MakeBody("target", Team::HELL, {10, 0, 0});
        Run(kFrame);  // a frame has passed, so launches see a frame time
    }
    // The centre is one unit above the fighter's position. Shots fired from height 1 therefore fly
    // level, and the distance starts at exactly 10.
    static float DistanceToCentre(const platform::GameObject& shot, const TestFighter& t) {
        return glm::distance(shot.transform().Position(),
                             t.transform().Position() + glm::vec3(0, 1, 0));
    }
    TestFighter* shooter = nullptr;
    TestFighter* target = nullptr;
};

TEST_F(HomingProjectileTest, ModelSetsTheAttackerBeforeTheTargetAndRaisesItsHitOnce) {
    platform::GameObject& o = world.CreateObject("bare");
    auto& model = o.AddComponent<VYR_Projectile_Actor>();
    IFighter* attackerSeen = nullptr;
    int hits = 0;
    // The callback reads the attacker while the target change is being raised, so a model that
    // stored the attacker afterwards would leave null here.
    auto sub =
        model.OnTargetChange().Subscribe([&](ITargettable*) { attackerSeen = model.Attacker(); });
    auto hitSub = model.OnHitTarget().Subscribe([&](ITargettable* t) { hits += t == target; });
    model.Initiate(target, shooter);
    EXPECT_EQ(attackerSeen, shooter);
    model.Initiate(target, shooter);  // same target: no second change
    // Only the change from false to true raises the hit; repeating true or going back to false
    // must add nothing to the count.
    model.SetHasHit(true);
    model.SetHasHit(true);
    model.SetHasHit(false);
    EXPECT_EQ(hits, 1);
}

TEST_F(HomingProjectileTest, MinionProjectileAtHalfARateHalvesItsDistanceEveryFrame) {
    // Speed x frame time = 25 x 0.02 = 0.5.
    platform::GameObject& shot =
        Fire(ProjectileController::Minion, 25.0f, {0, 1, 0}, *shooter, *target);
    // Each step covers a fraction of the remaining distance, not a fixed length, so the checked
    // values are 5, 2.5, 1.25 and 0.625.
    float expected = 10.0f / 2.0f;  // the first step runs at launch
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NEAR(DistanceToCentre(shot, *target), expected, 1e-4f);
        Run(kFrame);
        expected /= 2.0f;
    }
}

TEST_F(HomingProjectileTest, TowerProjectileKeepsItsCourseWhenTheTargetStepsAsideAndExpires) {
    platform::Ref<platform::GameObject> shot(
        &Fire(ProjectileController::Tower, 20.0f, {0, 1, 0}, *shooter, *target));
    // The target moves after launch. A shot that still homed would turn towards z = 10; this one
    // keeps z at 0 and covers about 20 units along x in the second that follows.
    target->transform().SetPosition({0, 0, 10});
    Run(1.0);
    ASSERT_TRUE(shot);
    const glm::vec3 p = shot->transform().Position();
    EXPECT_GT(p.x, 15.0f) << "flies on along its first aim";
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    Run(1.9);
    EXPECT_TRUE(shot) << "still flying at 2.9 s";
    // The extra frame carries the total clearly past 3 s, so rounding in the frame count cannot
    // leave the shot alive.
    Run(0.1 + kFrame);
    EXPECT_FALSE(shot) << "gone 3 s after it was fired";
    EXPECT_EQ(target->HitPoint(), 100);
}

TEST_F(HomingProjectileTest, HeroProjectilePassesThroughOtherEnemiesAndHitsOnlyItsTarget) {
    // Stands halfway along the flight path, so the shot has to pass through it to reach the
    // target.
    TestFighter& bystander = MakeBody("bystander", Team::HELL, {5, 0, 0});
    platform::GameObject& shot =
        Fire(ProjectileController::Hero, 15.0f, {0, 1, 0}, *shooter, *target);
    std::vector<ITargettable*> hits;
    auto sub = shot.GetComponent<VYR_Projectile_Actor>()->OnHitTarget().Subscribe(
        [&](ITargettable* t) { hits.push_back(t); });
    const platform::Ref<platform::GameObject> ref(&shot);
    // Stops as soon as the shot is gone, while the short-lived impact effect still exists. The
    // limit of 60 frames is 1.2 s, or 18 units at speed 15, so a shot that misses ends the loop
    // and fails the next check.
    for (int frame = 0; frame < 60 && ref; ++frame) Run(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_NE(world.Find("Shot_Impact"), nullptr) << "the impact effect shows where it hit";
    EXPECT_EQ(bystander.HitPoint(), 100);
    EXPECT_EQ(target->HitPoint(), 90);
    EXPECT_EQ(target->LastAttacker(), shooter);
    EXPECT_EQ(hits, std::vector<ITargettable*>{target});
    Run(0.5);
    EXPECT_EQ(world.Find("Shot_Impact"), nullptr) << "the effect removes itself";
}

struct DeathCase {
    const char* name;
    ProjectileController kind;
    bool removedAtNextStep;
};

class TargetDiesInFlight : public HomingProjectileTest,
                           public ::testing::WithParamInterface<DeathCase> {};

TEST_P(TargetDiesInFlight, HeroAndMinionShotsVanishTowerShotsFlyOnHarmlessly) {
    const DeathCase& c = GetParam();
    // A minion's speed is a rate: at 3 it covers 3 x 0.02 = 6% of the remaining distance per frame
    // and is still far away when the target dies. At 10 it would cover 20%.
    const float speed = c.kind == ProjectileController::Minion ? 3.0f : 10.0f;
    const platform::Ref<platform::GameObject> shot(
        &Fire(c.kind, speed, {0, 1, 0}, *shooter, *target));
    target->SetHitPoint(0);
    Run(kFrame);
    EXPECT_EQ(static_cast<bool>(shot), !c.removedAtNextStep);
    // Long enough for the tower shot to travel 20 units, well past the dead target at 10. The
    // further second below takes it beyond its 3 s lifetime, so by then every kind is gone.
    Run(2.0);
    EXPECT_EQ(shooter->LastEnemyHit(), nullptr) << "no hit lands on the dead";
    EXPECT_EQ(world.Find("Shot_Impact"), nullptr);
    Run(1.0);
    EXPECT_FALSE(shot);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TargetDiesInFlight,
                         ::testing::Values(DeathCase{"Hero", ProjectileController::Hero, true},
                                           DeathCase{"Minion", ProjectileController::Minion, true},
                                           DeathCase{"Tower", ProjectileController::Tower, false}),
                         vyr_test::CaseName<DeathCase>);

// Binds the controller template to TestFighter so that it can be added as a component; it changes
// no behaviour.
class RangedUnit
    : public VYR::Controllers::Attack::VYR_Abs_RangedAutoAttack_Controller<TestFighter> {};

TEST_F(HomingProjectileTest, RangedAutoAttackKillsThroughRealProjectiles) {
    target->SetHitPoint(25);
    shooter->SetAutoAttackInterval(0.5f);
    shooter->SetAutoAttackRange(12.0f);
    Wire(*shooter, [&](platform::GameObject& o) {
        o.AddComponent<RangedUnit>().SetProjectile(Template(ProjectileController::Tower, 20.0f));
    });
    shooter->SetTargetInRange(target);
    Run(0.45);
    EXPECT_EQ(target->HitPoint(), 25) << "10 units at 20 per second take half a second";
    Run(0.1);
    EXPECT_EQ(target->HitPoint(), 15) << "the first shot has landed";
    // Each hit takes 10, so 25 hit points need three. With shots 0.5 s apart and 0.5 s in flight,
    // the third lands at about 1.5 s, inside the 2.05 s run in total.
    Run(1.5);
    EXPECT_FALSE(target->IsAlive());
    EXPECT_EQ(target->LastAttacker(), shooter);
    EXPECT_EQ(shooter->TargetInRange(), nullptr) << "the loop dropped the dead target";
}

}  // namespace
}  // namespace vyr_test
