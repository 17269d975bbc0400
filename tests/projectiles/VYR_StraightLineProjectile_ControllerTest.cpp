/*
 * Launches skill shots built from the game's own projectile template past rows of fighters and
 * checks how long they fly, whom they damage and when they end. SetUp puts a HEAVEN caster at the
 * origin; a test places its other bodies, calls Launch, steps the world and then reads hit points,
 * last attackers and the counter fed by the shot's hit event. The projectile object is destroyed
 * when its flight ends, so tests that ask about it afterwards hold a platform::Ref.
 */
#include <gtest/gtest.h>

#include "ProjectileTestSupport.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"
#include "projectiles/VYR_StraightLineProjectile_Controller.h"

namespace vyr_test {
namespace {

using VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor;
using VYR::Actors::Abilities::AbilityDamage;
using VYR::Content::ProjectileController;
using VYR::Controllers::Attack::Implementation::VYR_SO_FlatTrueDamageDealer_Controller;

class StraightLineProjectileTest : public ProjectileTest {
  protected:
    void SetUp() override {
        caster = &MakeBody("caster", Team::HEAVEN, {0, 0, 0});
        Run(kFrame);
    }
    /// Launches a skill shot from the caster along +x: `distance` units at `speed`, 7 true
    /// damage at level 1 (and 9 at level 2).
    platform::GameObject& Launch(float distance, float speed, bool destroyOnHit = false) {
        // Starts 1 unit up, level with the centres of the body spheres that MakeBody adds.
        platform::GameObject& o = world.Instantiate(
            Template(ProjectileController::StraightLine, speed, destroyOnHit), {0, 1, 0});
        auto& shot = *o.GetComponent<VYR_StraightLineProjectile_Actor>();
        shot.SetLevel(1);
        shot.SetAttacker(caster);
        shot.SetDistance(distance);
        shot.SetToken(caster);
        shot.SetDamages({AbilityDamage{
            std::make_shared<VYR_SO_FlatTrueDamageDealer_Controller>(EDamageType::TRUE), {7, 9}}});
        // The upward part of the direction is deliberate: the flight test expects the height to
        // stay at 1.
        shot.SetDirection({1, 0.5f, 0});
        // Subscribed before the shot is made ready, so no hit can be missed. The fixture keeps one
        // subscription, and a second Launch in the same test would replace it.
        hitSub = shot.OnHitTarget().Subscribe([this](ITargettable*) { ++hits; });
        shot.SetIsReady(true);
        return o;
    }
    TestFighter* caster = nullptr;
    int hits = 0;
    platform::Subscription hitSub;
};

TEST_F(StraightLineProjectileTest, DistanceTenAtSpeedTwentyFliesHalfASecond) {
    const platform::Ref<platform::GameObject> shot(&Launch(10.0f, 20.0f));
    EXPECT_FLOAT_EQ(shot->GetComponent<VYR_StraightLineProjectile_Actor>()->Duration(), 0.5f);
    // 10 units at 20 units per second take 0.5 s. One frame before that the shot must still exist;
    // two frames later, one past the end, it must be gone.
    Run(0.5 - kFrame);
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->transform().Position().y, 1.0f, 1e-5f) << "flies level";
    Run(2 * kFrame);
    EXPECT_FALSE(shot);
}

TEST_F(StraightLineProjectileTest, HitsEveryEnemyOncePerBodyAndNeverAnAlly) {
    TestFighter& first = MakeBody("first", Team::HELL, {2, 0, 0});
    TestFighter& second = MakeBody("second", Team::HELL, {4, 0, 0});
    TestFighter& third = MakeBody("third", Team::NEUTRAL, {6, 0, 0});
    TestFighter& ally = MakeBody("ally", Team::HEAVEN, {3, 0, 0});
    TestFighter& twoBodies = MakeBody("twoBodies", Team::HELL, {8, 0, 0});
    // Only 0.1 aside from the first sphere, so the shot's path crosses both.
    AddBody(twoBodies, {0, 1, 0.1f});
    TestFighter& dead = MakeBody("dead", Team::HELL, {5, 0, 0});
    dead.SetHitPoint(0);
    Launch(10.0f, 20.0f);
    Run(1.0);
    // One hit takes 7 from 100 and leaves 93; the double body takes two and is left with 86.
    EXPECT_EQ(first.HitPoint(), 93);
    EXPECT_EQ(second.HitPoint(), 93);
    EXPECT_EQ(third.HitPoint(), 93);
    EXPECT_EQ(twoBodies.HitPoint(), 86) << "each collider contact is a hit";
    EXPECT_EQ(ally.HitPoint(), 100);
    // Hit points are already 0 here, so the missing attacker is what shows that the dead fighter
    // was passed over.
    EXPECT_EQ(dead.LastAttacker(), nullptr);
    EXPECT_EQ(first.LastAttacker(), caster);
    // One each for first, second and third, and two for twoBodies.
    EXPECT_EQ(hits, 5);
}

TEST_F(StraightLineProjectileTest, DestroyOnHitEndsAtTheFirstEnemy) {
    TestFighter& first = MakeBody("first", Team::HELL, {2, 0, 0});
    TestFighter& second = MakeBody("second", Team::HELL, {4, 0, 0});
    const platform::Ref<platform::GameObject> shot(&Launch(10.0f, 20.0f, true));
    Run(1.0);
    EXPECT_FALSE(shot);
    EXPECT_EQ(first.HitPoint(), 93);
    EXPECT_EQ(second.HitPoint(), 100);
    EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace vyr_test
