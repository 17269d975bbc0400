/*
 * Checks the ranged auto-attack loop of a tower: setting a target fires at once, and further shots
 * follow at the attack interval. Arm gives the tower its attack component and a projectile
 * template, whose fake model records the target and attacker it was launched with. Tests then set
 * a target, advance time and look for the projectiles in the world. Range is 6 units and the
 * interval 1 second, so a run of 1.01 s reaches exactly one further strike.
 */
#include <gtest/gtest.h>

#include "TargetingTestSupport.h"
#include "platform/log/log.h"
#include "projectiles/IHomingProjectile.h"
#include "targeting/attack/VYR_Abs_RangedAutoAttack_Controller.h"

namespace vyr_test {
namespace {

using VYR::Actor::Projectile::IHomingProjectile;
using VYR::Controllers::Attack::VYR_Abs_RangedAutoAttack_Controller;

/// Stands in for the homing projectile model: remembers how it was initialized.
class FakeProjectile : public platform::Component, public IHomingProjectile {
  public:
    void Initiate(ITargettable* t, IFighter* a) override {
        target = t;
        attacker = a;
    }
    ITargettable* target = nullptr;
    IFighter* attacker = nullptr;
};

class RangedAttack : public VYR_Abs_RangedAutoAttack_Controller<TestFighter> {};

// Without the model the template still builds an object, which lets a test check that an unusable
// projectile is cleaned up. The object's name is what that test searches for.
platform::ObjectTemplate ProjectileTemplate(bool withModel) {
    return {"Projectile", [withModel](platform::GameObject& o) {
                if (withModel) o.AddComponent<FakeProjectile>();
            }};
}

class RangedAttackTest : public TargetingWorldTest {
  protected:
    void SetUp() override {
        tower = &MakeUnit("tower", Team::HEAVEN, {0, 0, 0}, VYR_ETargetDescription::Tower);
        tower->SetAutoAttackInterval(1.0f);
        tower->SetAutoAttackRange(6.0f);
        // The turn would show up in a shot that copied the tower's rotation. The tip sits on the
        // turning axis, so its world position stays at 0, 4, 0.
        tower->transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
        tip = &world.CreateObject("tip", &tower->transform());
        tip->transform().SetLocalPosition({0, 4, 0});
        enemy = &MakeUnit("enemy", Team::HELL, {5, 0, 0});
    }
    // `ranged` is filled in by the callback, so Wire has to run it before returning. The template
    // is moved out there, which allows for a single run.
    RangedAttack& Arm(platform::ObjectTemplate projectile, bool withOrigin = true) {
        RangedAttack* ranged = nullptr;
        Wire(*tower, [&](platform::GameObject& o) {
            ranged = &o.AddComponent<RangedAttack>();
            ranged->SetProjectile(std::move(projectile));
            if (withOrigin) ranged->SetProjectileOrigin(tip);
        });
        return *ranged;
    }
    // Searches the world afresh on each call, so the result reflects the shots alive at that
    // moment.
    std::vector<FakeProjectile*> Projectiles() const {
        return world.FindComponents<FakeProjectile>();
    }

    TestFighter* tower = nullptr;
    TestFighter* enemy = nullptr;
    platform::GameObject* tip = nullptr;
};

TEST_F(RangedAttackTest, LaunchesAProjectileFromTheOriginWithNoRotation) {
    Arm(ProjectileTemplate(true));
    tower->SetTargetInRange(enemy);
    auto shots = Projectiles();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->target, enemy);
    EXPECT_EQ(shots[0]->attacker, tower);
    const platform::Transform& t = shots[0]->transform();
    EXPECT_NEAR(glm::distance(t.Position(), glm::vec3(0, 4, 0)), 0.0f, 1e-5f);
    // A quaternion and its negation describe the same rotation, hence the absolute value: 1 means
    // no rotation.
    EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
    Run(1.01);
    EXPECT_EQ(Projectiles().size(), 2u);
}

TEST_F(RangedAttackTest, WithoutAnOriginShootsFromTheAttacker) {
    Arm(ProjectileTemplate(true), false);
    tower->transform().SetPosition({1, 0, 0});
    tower->SetTargetInRange(enemy);
    ASSERT_EQ(Projectiles().size(), 1u);
    EXPECT_NEAR(glm::distance(Projectiles()[0]->transform().Position(), glm::vec3(1, 0, 0)), 0.0f,
                1e-5f);
}

// At 6.1 units the strike is skipped but the loop goes on, so the next one fires without the
// target being set again. Exactly 6 units counts as in range.
TEST_F(RangedAttackTest, OutOfRangeSkipsTheShotAndKeepsLooping) {
    RangedAttack& ranged = Arm(ProjectileTemplate(true));
    enemy->transform().SetPosition({6.1f, 0, 0});
    tower->SetTargetInRange(enemy);
    EXPECT_TRUE(Projectiles().empty());
    EXPECT_TRUE(ranged.IsAttacking());
    enemy->transform().SetPosition({6.0f, 0, 0});
    Run(1.01);
    EXPECT_EQ(Projectiles().size(), 1u);
}

// The enemy is 5 units away, well within range, so only its zero hit points can hold back the
// shot.
TEST_F(RangedAttackTest, DeadTargetIsDroppedByTheStrike) {
    RangedAttack& ranged = Arm(ProjectileTemplate(true));
    enemy->SetHitPoint(0);
    ranged.Attack(enemy);
    EXPECT_TRUE(Projectiles().empty());
    EXPECT_EQ(tower->TargetInRange(), nullptr);
}

// Covers a missing template and one whose object lacks the homing model. Neither may stop the
// attack loop.
TEST_F(RangedAttackTest, TemplatesThatCannotShootAreReportedOnceAndLaunchNothing) {
    struct Case {
        const char* name;
        platform::ObjectTemplate projectile;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", platform::ObjectTemplate{}, "has no projectile template"},
        {"no model", ProjectileTemplate(false), "has no homing projectile model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count starts from zero.
        platform::LogCapture log;
        auto& shooter = MakeUnit(std::string("shooter ") + c.name, Team::HEAVEN, {0, 0, 1});
        shooter.SetAutoAttackInterval(1.0f);
        shooter.SetAutoAttackRange(6.0f);
        RangedAttack* ranged = nullptr;
        Wire(shooter, [&](platform::GameObject& o) {
            ranged = &o.AddComponent<RangedAttack>();
            ranged->SetProjectile(c.projectile);
        });
        shooter.SetTargetInRange(enemy);
        // Long enough for the first strike and two more, so a problem reported at each strike
        // would be counted more than once.
        Run(2.01);
        EXPECT_EQ(log.CountContaining(c.problem), 1);
        EXPECT_TRUE(ranged->IsAttacking());
        EXPECT_EQ(world.Find("Projectile"), nullptr) << "the stray object is destroyed";
        // Removes this shooter before the next case, so its running loop cannot act while the next
        // one is measured.
        world.Destroy(shooter.gameObject());
        Run(kFrame);
    }
}

}  // namespace
}  // namespace vyr_test
