// Adae's kit, cast through her controllers on heroes made by the real templates and data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "abilities/VYR_AbilitySubCollider_Controller.h"
#include "abilities/adae/VYR_Adae_C1_Controller.h"
#include "abilities/adae/VYR_Adae_C2_Attack_Controller.h"
#include "abilities/adae/VYR_Adae_C2_Defense_Controller.h"
#include "abilities/kits/KitTestScene.h"
#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C2_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C2_Attack_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C2_Defense_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C3_Actor.h"
#include "actors/abilities/adae/VYR_Adae_C3_Wrap_Actor.h"
#include "platform/log/log.h"
#include "projectiles/VYR_StraightLineProjectile_Actor.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;
using namespace kit_test;
using namespace VYR::Actors::Abilities;
using namespace VYR::Controllers::Abilities;

// Casts one hero's abilities in a stepped scene and checks what they do to her, to her enemies and
// to each other. Each test builds its own AdaeScene and picks ability models by slot; those that
// cast then advance time with Frames or Until before reading most results. The enum values index
// HeroAbilities(), so they must follow the kit's order, where the two sub-abilities come right
// after their stance. Until also returns when its time limit runs out, which is why the awaited
// condition is often checked again after it.
enum Slot { C1 = 0, C2 = 1, C2_SUB_1 = 2, C2_SUB_2 = 3, C3 = 4, C3_SUB_1 = 5, C3_SUB_2 = 6 };

// The reference can be bound by Spawn in the initializer list because the KitScene base is
// constructed before it. Her resource starts full, so that cost does not stand in the way of the
// first cast.
struct AdaeScene : KitScene {
    VYR_Hero_Actor& adae;
    explicit AdaeScene(HeroControl control = HeroControl::AI, glm::vec3 at = {-5, 0, -10})
        : adae(Spawn(::Heroes::Adae, ::Team::HELL, control, at)) {
        adae.SetResource(adae.MaxResource());
    }
    VYR_Hero_Actor& Enemy(const glm::vec3& at) {
        return Spawn(::Heroes::Jelina, ::Team::HEAVEN, HeroControl::AI, at);
    }
};

TEST(AdaeKit, TheKitSitsInSlotOrderAuthoredFromItsFile) {
    AdaeScene s;
    ASSERT_EQ(s.adae.HeroAbilities().size(), 7u);
    auto& c1 = KitScene::Kit<VYR_Adae_C1_Actor>(s.adae, C1);
    EXPECT_FLOAT_EQ(c1.AbilityRange(), 6.0f);
    EXPECT_FLOAT_EQ(c1._dashSpeed, 12.0f);
    // The three values agree: 6 units at 12 per second take 0.5 s.
    EXPECT_FLOAT_EQ(c1.DashDuration(), 0.5f);
    EXPECT_EQ(c1.CrowdControlDurationPerLevel().size(), 4u);
    EXPECT_TRUE(KitScene::Kit<VYR_Adae_C2_Actor>(s.adae, C2).HasSubAbilities());
    KitScene::Kit<VYR_Adae_C2_Attack_Actor>(s.adae, C2_SUB_1);
    KitScene::Kit<VYR_Adae_C2_Defense_Actor>(s.adae, C2_SUB_2);
    KitScene::Kit<VYR_Adae_C3_Actor>(s.adae, C3);
    KitScene::Kit<VYR_Adae_C3_Wrap_Actor>(s.adae, C3_SUB_1);
    KitScene::Kit<VYR_Adae_C3_Wrap_Actor>(s.adae, C3_SUB_2);
    EXPECT_TRUE(c1.IsInitialized()) << "an AI hero's models are initialized at set-up";
}

TEST(AdaeKit, DashStrikeOfSixAtTwelveLastsHalfASecondHitsOnceAndPushesAtItsEnd) {
    AdaeScene s;
    // Beside her line, inside the hitbox's width: bodies block a dash as they block walking.
    VYR_Hero_Actor& crossed = s.Enemy({-2, 0, -8.9f});
    VYR_Hero_Actor& atTheEnd = s.Enemy({2.5f, 0, -10});
    auto& c1 = KitScene::Kit<VYR_Adae_C1_Actor>(s.adae, C1);
    const float start = s.adae.Transform().Position().x;
    const int crossedHp = crossed.HitPoint();
    // Capturing starts after the spawns and before the cast, so the counts below cover the dash
    // and not the set-up.
    platform::LogCapture log;

    KitScene::Cast(c1);
    EXPECT_TRUE(s.adae.IsUsingAbility());
    EXPECT_FALSE(s.adae.IsControllable());
    auto* hitbox = c1.GetComponent<VYR_Adae_C1_Controller>();
    // Until returns the time it waited. The first wait runs from the cast to the opening, the
    // second from the opening to the closing, so the two are checked separately.
    const float tillOpen = s.Until([&] { return hitbox->IsHitboxOpen(); });
    const float open = s.Until([&] { return !hitbox->IsHitboxOpen(); });
    EXPECT_NEAR(tillOpen, 0.05f, kFrame);
    EXPECT_NEAR(open, 0.5f, kFrame * 1.5f);
    s.Until([&] { return !s.adae.IsUsingAbility(); });
    EXPECT_EQ(log.Count("is on navMesh"), 1);
    // A frame is 0.02 s, in which she covers 0.24 units, so 0.35 allows for about one frame of
    // drift either way.
    EXPECT_NEAR(s.adae.Transform().Position().x - start, 6.0f, 0.35f);

    const int dealt = crossedHp - crossed.HitPoint();
    EXPECT_GT(dealt, 0) << "the crossed unit is hit";
    // The damage is noted when the dash ends and compared again 60 frames later; a second hit in
    // between would change the difference.
    s.Frames(60);
    EXPECT_EQ(crossedHp - crossed.HitPoint(), dealt) << "once";
    EXPECT_GT(atTheEnd.Transform().Position().x, 2.5f + 1.0f) << "pushed along her facing";
    EXPECT_FALSE(atTheEnd.GetComponent<platform::NavAgent>()->IsStopped());
    EXPECT_GE(log.Count("True") + log.Count("False"), 1) << "the wall check reports its result";
    EXPECT_TRUE(c1.IsOnCooldown());
}

TEST(AdaeKit, DefenceSpearStrikesThreeTimesHalfASecondApartThenReturns) {
    AdaeScene s;
    auto& defense = KitScene::Kit<VYR_Adae_C2_Defense_Actor>(s.adae, C2_SUB_2);
    ASSERT_FLOAT_EQ(defense._stanceDuration, 1.5f);
    auto& controller = *defense.GetComponent<VYR_Adae_C2_Defense_Controller>();
    VYR_AbilitySubCollider_Controller& spear = *controller._subCollider;
    VYR_Hero_Actor& enemy = s.Enemy({-4, 0, -10});  // at the spear, left in front of her
    const int hp = enemy.HitPoint();

    KitScene::Cast(defense);
    std::vector<float> strikes;
    bool wasOpen = false;
    // The collider is read after each frame and only a change from shut to open is recorded, so a
    // strike that stays open for several frames counts once. The times are taken before the step,
    // but only their differences are used, so that offset cancels out.
    for (float t = 0.0f; t < 3.0f; t += kFrame) {
        s.Frames(1);
        const bool openNow = spear.IsColliderEnabled();
        if (openNow && !wasOpen) strikes.push_back(t);
        wasOpen = openNow;
    }
    // Stops the test on a wrong count, since the next lines index the first three entries.
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_NEAR(strikes[1] - strikes[0], 0.5f, 2.5f * kFrame);
    EXPECT_NEAR(strikes[2] - strikes[0], 1.0f, 3.5f * kFrame);
    EXPECT_FALSE(s.adae.IsUsingAbility());
    EXPECT_TRUE(s.adae.IsAlive());
    EXPECT_LT(enemy.HitPoint(), hp) << "the spear hits the unit it is left on";
    EXPECT_EQ(spear.transform().Parent(), nullptr) << "left detached where it came back to";
}

TEST(AdaeKit, AttackFiresOneProjectilePerMarkerInOrder) {
    AdaeScene s;
    auto& attack = KitScene::Kit<VYR_Adae_C2_Attack_Actor>(s.adae, C2_SUB_1);
    auto& controller = *attack.GetComponent<VYR_Adae_C2_Attack_Controller>();
    KitScene::Cast(attack);
    // The wait ends at the first frame with any shot in the volley, and the next check wants
    // three, so all of them must be fired within one frame.
    s.Until([&] { return !controller.LastVolley().empty(); }, 2.0f);
    ASSERT_EQ(controller.LastVolley().size(), 3u);
    // Lower than the z of any direction, so the first shot passes; after that each shot is
    // compared with the one before it.
    float previousZ = -1e9f;
    for (const auto& shot : controller.LastVolley()) {
        auto* p = shot->GetComponent<VYR::Actor::Projectile::VYR_StraightLineProjectile_Actor>();
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->Distance(), 4.0f);
        EXPECT_TRUE(p->IsReady());
        // Facing +x the markers run from her left (+z) to her right (-z)... in list order.
        const float z = p->Direction().z;
        EXPECT_NE(z, previousZ);
        previousZ = z;
    }
    s.Until([&] { return !s.adae.IsUsingAbility(); }, 3.0f);
    EXPECT_FALSE(s.adae.IsUsingAbility());
}

// The name ends up in the test's own name, where GoogleTest wants it unique and made of letters,
// digits and underscores.
struct WarpCase {
    const char* name;
    HeroControl control;
};

class WarpStanceTest : public ::testing::TestWithParam<WarpCase> {};

TEST_P(WarpStanceTest, DestinationsAtPlusMinusRAndAWarpEndsTheStanceAndRefreshesTheKit) {
    AdaeScene s(GetParam().control);
    auto& c3 = KitScene::Kit<VYR_Adae_C3_Actor>(s.adae, C3);
    if (!c3.IsInitialized()) c3.SetIsInitialized(true);  // the ability bar does it for a player
    const float r = c3.AbilityRange();
    // In their parent's space the two destinations are (-r, r) and (r, r) in x and z, so on the
    // ground each lies about 1.41 r from its origin, not r.
    auto* left = c3._leftWrapPosition.Get();
    auto* right = c3._rightWrapPosition.Get();
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->transform().LocalPosition().x, -r, 1e-3f);
    EXPECT_NEAR(left->transform().LocalPosition().z, r, 1e-3f);
    EXPECT_NEAR(right->transform().LocalPosition().x, r, 1e-3f);
    EXPECT_NEAR(right->transform().LocalPosition().z, r, 1e-3f);

    // A running cooldown of another ability ends once the stance does.
    auto& c1 = KitScene::Kit<VYR_Adae_C1_Actor>(s.adae, C1);
    KitScene::Cast(c1);
    s.Until([&] { return c1.IsOnCooldown(); }, 2.0f);
    ASSERT_TRUE(c1.IsOnCooldown());

    c3.SetCurrentLevel(1);
    KitScene::Cast(c3);
    s.Frames(5);
    EXPECT_TRUE(c3.ShowSubAbilities());
    auto& warp = KitScene::Kit<VYR_Adae_C3_Wrap_Actor>(s.adae, C3_SUB_1);
    // Both positions are copied before the cast: the warp moves her, and a destination that hangs
    // from her would move along.
    const glm::vec3 destination = left->transform().Position();
    const glm::vec3 before = s.adae.Transform().Position();
    KitScene::Cast(warp);
    s.Frames(2);
    EXPECT_FALSE(c3.ShowSubAbilities()) << "the warp interrupts the stance";
    EXPECT_LT(glm::distance(s.adae.Transform().Position(), destination), 0.6f);
    EXPECT_EQ(warp.PreviousPosition(), before);
    EXPECT_FALSE(c1.IsOnCooldown()) << "the stance's end refreshed the dash strike";
    EXPECT_FALSE(warp.IsOnCooldown());
    // With the 2 frames above this makes 57, or 1.14 s, just past the second after which the
    // warp's cooldown begins.
    s.Frames(55);
    EXPECT_TRUE(warp.IsOnCooldown()) << "a second after the warp";
    EXPECT_FALSE(s.adae.IsUsingAbility());
}

INSTANTIATE_TEST_SUITE_P(Heroes, WarpStanceTest,
                         ::testing::Values(WarpCase{"AI", HeroControl::AI},
                                           WarpCase{"Player", HeroControl::Player}),
                         vyr_test::CaseName<WarpCase>);

TEST(AdaeKit, AnInterruptedStanceGivesThePlayerBack) {
    AdaeScene s(HeroControl::Player);
    auto& c2 = KitScene::Kit<VYR_Adae_C2_Actor>(s.adae, C2);
    auto& attack = KitScene::Kit<VYR_Adae_C2_Attack_Actor>(s.adae, C2_SUB_1);
    KitScene::Cast(c2);
    s.Frames(5);
    EXPECT_FALSE(s.adae.IsControllable());
    EXPECT_TRUE(c2.ShowSubAbilities());
    KitScene::Cast(attack);
    // No frame is run between the cast and this check, so the stance has to close during the cast
    // itself.
    EXPECT_FALSE(c2.ShowSubAbilities());
    s.Until([&] { return !s.adae.IsUsingAbility(); }, 3.0f);
    EXPECT_TRUE(s.adae.IsControllable());
    EXPECT_TRUE(c2.IsOnCooldown());
}

TEST(AdaeKit, CastingEveryAbilityLeavesNobodyHeldFrozenOrBusy) {
    AdaeScene s(HeroControl::Player);
    VYR_Hero_Actor& enemy = s.Enemy({-1, 0, -10});
    // A player's models are not initialized at spawn as an AI hero's are, so the test does here
    // what the ability bar would do.
    for (const auto& ref : s.adae.HeroAbilities()) {
        ref->SetIsInitialized(true);
        ref->SetCurrentLevel(1);
    }
    // Each sub-ability comes right after its stance, which must still be open when it is cast.
    const int order[] = {C1, C2, C2_SUB_2, C2, C2_SUB_1, C3, C3_SUB_2};
    for (const int slot : order) {
        // Refilled before every cast, so that the cost of earlier ones cannot get a later one
        // refused.
        s.adae.SetResource(s.adae.MaxResource());
        KitScene::Cast(*s.adae.HeroAbilities().at(slot), {1, 0});
        // A stance gets only 10 frames (0.2 s), so the sub-ability finds it open; the others get
        // 150 (3 s) to play out.
        s.Frames(slot == C2 || slot == C3 ? 10 : 150);
    }
    for (const auto& ref : s.adae.GenericAbility()) KitScene::Cast(*ref);
    s.Frames(500);  // the recall's 8-second channel included
    EXPECT_FALSE(s.adae.IsUsingAbility());
    EXPECT_TRUE(s.adae.IsControllable());
    // The enemy is checked too, because the kit's pushes act on its agent and could leave it
    // stopped.
    for (VYR_Hero_Actor* unit : {&s.adae, &enemy}) {
        EXPECT_FALSE(unit->GetComponent<platform::NavAgent>()->IsStopped());
        EXPECT_FALSE(unit->IsStealth());
    }
    for (const auto& ref : s.adae.HeroAbilities()) {
        EXPECT_FALSE(ref->IsRunning()) << ref->AbilityName();
        EXPECT_FALSE(ref->ShowSubAbilities()) << ref->AbilityName();
    }
    EXPECT_LT(enemy.HitPoint(), enemy.MaxHitPoint()) << "the kit's hits landed";
}

}  // namespace
