// The recall and the speed boost every hero carries, cast through their controllers.
#include <gtest/gtest.h>

#include "abilities/generic/VYR_Generic_Recall_Controller.h"
#include "abilities/kits/KitTestScene.h"
#include "actors/abilities/adae/VYR_Adae_C1_Actor.h"
#include "actors/abilities/generic/VYR_Generic_Recall_Actor.h"
#include "actors/abilities/generic/VYR_Generic_SpeedBoost_Actor.h"
#include "support/case_names.h"

namespace {

using vyr_test::PrintTo;
using namespace kit_test;
using namespace VYR::Actors::Abilities;
using VYR::Controllers::Abilities::VYR_Generic_Recall_Controller;

// Casts the two abilities in a hero's GenericAbility() list, found at these fixed indexes, and
// checks how they end. The recall runs from a table of cases: it channels for two seconds, the
// case's function may disturb it, and the hero must then be at home or still far away. The speed
// boost has its own test of what it adds to the speed and takes off again, and also serves one
// recall case as the cast that breaks the channel.
constexpr std::size_t kSpeedBoost = 0;
constexpr std::size_t kRecall = 1;

// In the table the last two members go together: a case without an interruption reaches home, one
// with an interruption does not.
struct RecallCase {
    const char* name;
    HeroControl control;
    /// What happens 2 s into the channel (null: nothing).
    void (*interrupt)(KitScene&, VYR_Hero_Actor& hero);
    bool reachesHome;
};

class RecallTest : public ::testing::TestWithParam<RecallCase> {};

TEST_P(RecallTest, TeleportsHomeAfterEightSecondsUnlessBroken) {
    const RecallCase& c = GetParam();
    KitScene s;
    VYR_Hero_Actor& hero = s.Spawn(::Heroes::Jelina, ::Team::HEAVEN, c.control, {10, 0, -10});
    auto& recall = KitScene::Generic<VYR_Generic_Recall_Actor>(hero, kRecall);
    if (!recall.IsInitialized()) recall.SetIsInitialized(true);  // the bar does it for a player
    // These 8 s are the length of the channel, not a wait after it: left alone, the recall is
    // usable again at the end of the test, 8.4 s after the cast.
    EXPECT_FLOAT_EQ(recall.Cooldown(), 8.0f);
    auto& controller = *recall.GetComponent<VYR_Generic_Recall_Controller>();

    KitScene::Cast(recall);
    EXPECT_TRUE(hero.IsUsingAbility());
    EXPECT_TRUE(recall.IsRunning());
    s.Frames(100);
    if (c.interrupt) {
        c.interrupt(s, hero);
        // Gives the controller two frames to notice the interruption before its routine and timers
        // are read.
        s.Frames(2);
        EXPECT_FALSE(controller.IsMainRoutineRunning());
        EXPECT_FLOAT_EQ(controller.recallTimer, 0.0f);
        EXPECT_FLOAT_EQ(recall.CooldownCountdown(), 0.0f);
    }
    s.Frames(320);  // well past the 8 s
    const float fromHome = glm::distance(hero.Transform().Position(), kHeavenHome);
    // The wide gap between the limits keeps the outcomes apart; it relies on a spawn point more
    // than 20 units from home.
    if (c.reachesHome)
        EXPECT_LT(fromHome, 0.6f);
    else
        EXPECT_GT(fromHome, 20.0f);
    EXPECT_FALSE(hero.IsUsingAbility());
    EXPECT_FALSE(recall.IsRunning());
    EXPECT_EQ(recall.AbilityCurrentState(), EAbilityState::USABLE) << "usable again at once";
}

// Sets only the flag and leaves the hero in place, so the distance from home still tells whether
// the recall went through.
void Moves(KitScene&, VYR_Hero_Actor& hero) {
    hero.SetIsMoving(true);
}
// Adae appears 3 units away on the -x side, within her dash of 6. The 40 frames (0.8 s) cover its
// 0.05 s delay and 0.5 s of open hitbox.
void HitByAdae(KitScene& s, VYR_Hero_Actor& hero) {
    VYR_Hero_Actor& adae = s.Spawn(::Heroes::Adae, ::Team::HELL, HeroControl::AI,
                                   hero.Transform().Position() - glm::vec3(3, 0, 0));
    auto& c1 = dynamic_cast<VYR_Adae_C1_Actor&>(*adae.HeroAbilities().at(0).Get());
    KitScene::Cast(c1);
    s.Frames(40);
}
void RecallCancellingCast(KitScene&, VYR_Hero_Actor& hero) {
    // The speed boost cancels recalls (even though the recall in use refuses it).
    KitScene::Cast(*hero.GenericAbility().at(kSpeedBoost).Get());
}

INSTANTIATE_TEST_SUITE_P(
    Channels, RecallTest,
    ::testing::Values(RecallCase{"LeftAloneAI", HeroControl::AI, nullptr, true},
                      RecallCase{"LeftAlonePlayer", HeroControl::Player, nullptr, true},
                      RecallCase{"BrokenByMoving", HeroControl::AI, Moves, false},
                      RecallCase{"BrokenByAHitOnAnAIHero", HeroControl::AI, HitByAdae, false},
                      RecallCase{"BrokenByARecallCancellingCast", HeroControl::AI,
                                 RecallCancellingCast, false}),
    vyr_test::CaseName<RecallCase>);

TEST(SpeedBoost, AddsAndRemovesExactlyWhatItAdded) {
    KitScene s;
    VYR_Hero_Actor& hero = s.Spawn(::Heroes::Adae, ::Team::HELL, HeroControl::AI, {0, 0, -10});
    auto& boost = KitScene::Generic<VYR_Generic_SpeedBoost_Actor>(hero, kSpeedBoost);
    ASSERT_FLOAT_EQ(boost.SpeedBoost(), 30.0f);
    hero.SetSpeed(5.0f);
    KitScene::Cast(boost);
    s.Frames(2);
    EXPECT_FLOAT_EQ(hero.Speed(), 6.5f);
    EXPECT_TRUE(boost.IsOnCooldown());
    EXPECT_FALSE(hero.IsUsingAbility()) << "the boost never opens";
    hero.SetSpeed(hero.Speed() + 2.0f);  // another change meanwhile is kept
    // The speed goes 5 to 6.5 (30% of 5 is 1.5), then to 8.5 with the other change. Falling below
    // 8 shows that the boost has ended, and 7 that it took off its own 1.5 rather than restoring
    // the old 5.
    s.Until([&] { return hero.Speed() < 8.0f; }, boost.SpeedBoostDuration() + 1.0f);
    EXPECT_FLOAT_EQ(hero.Speed(), 7.0f);
}

}  // namespace
