// Jelina's ability views: Fire of Life's two routines (also when the toggle flips before the
// switch-on has ended), the timed casts, Solar Burst's looping sound and Wind of Fire's burns.
#include <gtest/gtest.h>

#include "hud/abilityviews/AbilityViewsSupport.h"
#include "hud/abilityviews/VYR_Jelina_C2_WingsOfTheWind_View.h"
#include "hud/abilityviews/VYR_Jelina_EyeOfPaon_View.h"
#include "hud/abilityviews/VYR_Jelina_FireOfLife_View.h"
#include "hud/abilityviews/VYR_Jelina_GravityEye_View.h"
#include "hud/abilityviews/VYR_Jelina_SolarBurst_View.h"
#include "hud/abilityviews/VYR_Jelina_WindOfFire_View.h"
#include "platform/scene/game_object.h"

namespace vyr_test {
namespace {

using namespace VYR::Views::Abilities;
using namespace VYR::Actors::Abilities::Jelina;
using VYR::Actors::Abilities::VYR_Jelina_WindOfFire_Actor;

// Plays each ability through its model's setters, lets time pass with Run and reads the result
// from the animator, the audio sources, the emitters and the view itself. Add returns a model and
// its view as a pair and takes a callback that fills in their fields. TriggerCount adds up over a
// whole test, while Pending asks whether a trigger is still set, so a view that clears one is
// noticed too. The time steps stop just before and just after the moments that matter, so their
// order and lengths carry the meaning of the checks.
class FireOfLifeViewTest : public AbilityViewsTest {
  protected:
    void SetUp() override {
        AbilityViewsTest::SetUp();
        rightFlame = &world.CreateObject("RightHandFlame", &heroObject->transform());
        leftFlame = &world.CreateObject("LeftHandFlame", &heroObject->transform());
        // Both flames start hidden, so FlamesShown can only turn true because the view showed
        // them.
        rightFlame->SetActive(false);
        leftFlame->SetActive(false);
        // tie stores the returned pair in the fixture's two pointers, which the tests then use
        // directly.
        std::tie(model, view) = Add<VYR_Jelina_FireOfLife_Actor, VYR_Jelina_FireOfLife_View>(
            "FireOfLife", [&](auto& m, auto& v) {
                // Two seconds, so a countdown in seconds and a fraction read apart.
                m._castDuration = 2.0f;
                v._rightHandFlame = rightFlame;
                v._leftHandFlame = leftFlame;
            });
    }
    bool QueenMode() const { return animator->GetBool(VYR_Jelina_FireOfLife_View::QueenModeBool); }
    float QueenFloat() const {
        return animator->GetFloat(VYR_Jelina_FireOfLife_View::QueenModeFloat);
    }
    // True only with both flames active. A false result can still leave one of them on, so a check
    // that both are gone has to ask each flame by itself.
    bool FlamesShown() const { return rightFlame->ActiveSelf() && leftFlame->ActiveSelf(); }

    platform::GameObject* rightFlame = nullptr;
    platform::GameObject* leftFlame = nullptr;
    VYR_Jelina_FireOfLife_Actor* model = nullptr;
    VYR_Jelina_FireOfLife_View* view = nullptr;
};

TEST_F(FireOfLifeViewTest, SwitchingOnCastsShowsTheFlamesAndEntersQueenModeAfterTheCast) {
    model->SetIsRunning(true);
    EXPECT_EQ(animator->TriggerCount("ABILITY_3"), 1);
    EXPECT_TRUE(FlamesShown());
    // 1.9 s and then 2.1 s lie on either side of the 2 s cast: queen mode must wait for the end of
    // the cast, while the flames and the trigger come at once.
    Run(1.9);
    EXPECT_FALSE(QueenMode());
    Run(0.2);
    EXPECT_TRUE(QueenMode());
    EXPECT_FLOAT_EQ(QueenFloat(), 1.0f);
    EXPECT_TRUE(Pending("DISENGAGE"));
    EXPECT_FALSE(view->IsSwitchingOn());
}

TEST_F(FireOfLifeViewTest, SwitchingOffCountsDownInSecondsThenLeavesQueenMode) {
    model->SetIsRunning(true);
    Run(2.1);
    // The switch-on left this trigger pending. It is cleared here so that a leftover can't satisfy
    // the DISENGAGE check at the end.
    animator->ResetTrigger("DISENGAGE");
    model->SetIsRunning(false);
    // The count is cumulative: one cast for switching on and one for switching off.
    EXPECT_EQ(animator->TriggerCount("ABILITY_3"), 2);
    EXPECT_TRUE(Pending("ABILITY_3"));
    Run(0.5);
    // About 1.5 s left of 2: a countdown in seconds, not a fraction of the cast.
    EXPECT_NEAR(QueenFloat(), 1.5f, 0.05f);
    EXPECT_TRUE(QueenMode());
    EXPECT_TRUE(FlamesShown());
    // 2.1 s after the switch-off, so the 2 s countdown has run out.
    Run(1.6);
    EXPECT_FALSE(QueenMode());
    EXPECT_FALSE(rightFlame->ActiveSelf());
    EXPECT_FALSE(leftFlame->ActiveSelf());
    EXPECT_TRUE(Pending("DISENGAGE"));
}

TEST_F(FireOfLifeViewTest, StoppedBeforeTheSwitchOnEndedBothRoutinesRunAndQueenModeEndsFalse) {
    // The two routines overlap: the switch-on runs from 0 to 2 s, the switch-off from 0.5 to 2.5
    // s. The checks fall at 0.5, 2.1 and 2.6 s, so the second finds only the switch-off alive and
    // the third finds neither.
    model->SetIsRunning(true);
    Run(0.5);
    model->SetIsRunning(false);
    EXPECT_TRUE(view->IsSwitchingOn());
    EXPECT_TRUE(view->IsSwitchingOff());
    Run(1.6);  // the switch-on's time is up: it still enters queen mode
    EXPECT_FALSE(view->IsSwitchingOn());
    EXPECT_TRUE(QueenMode());
    EXPECT_TRUE(view->IsSwitchingOff());
    Run(0.5);  // and the switch-off's countdown ends it
    EXPECT_FALSE(view->IsSwitchingOff());
    EXPECT_FALSE(QueenMode());
    EXPECT_FALSE(FlamesShown());
}

// Both views drive the same animator, so DISENGAGE alone doesn't tell which cast ended. The
// different durations and the state of each main routine do.
TEST_F(AbilityViewsTest, TimedCastsDisengageOnceTheirCastHasElapsed) {
    auto [eye, eyeView] = Add<VYR_Jelina_EyeOfPaon_Actor, VYR_Jelina_EyeOfPaon_View>(
        "EyeOfPaon", [](auto& m, auto&) { m._castDuration = 0.4f; });
    auto [gravity, gravityView] = Add<VYR_Jelina_GravityEye_Actor, VYR_Jelina_GravityEye_View>(
        "GravityEye", [](auto& m, auto&) { m._castDuration = 0.8f; });
    eye->SetIsRunning(true);
    gravity->SetIsRunning(true);
    EXPECT_TRUE(Pending("ABILITY_1"));
    EXPECT_TRUE(Pending("ABILITY_2"));
    Run(0.3);
    EXPECT_FALSE(Pending("DISENGAGE"));
    // At 0.5 s the 0.4 s cast is over and the 0.8 s one is not, so the trigger comes from the
    // shorter cast.
    Run(0.2);
    EXPECT_TRUE(Pending("DISENGAGE"));
    EXPECT_TRUE(gravityView->IsMainRoutineRunning());
    EXPECT_FALSE(eyeView->IsMainRoutineRunning());
    Run(0.4);
    EXPECT_FALSE(gravityView->IsMainRoutineRunning());
}

TEST_F(AbilityViewsTest, EyeOfPaonDashFollowsOnDashOnceInitialized) {
    auto [eye, view] = Add<VYR_Jelina_EyeOfPaon_Actor, VYR_Jelina_EyeOfPaon_View>("EyeOfPaon");
    eye->SetIsDashing(true);
    EXPECT_EQ(animator->TriggerCount("ABILITY_1_SUB_1"), 0) << "before Initialize";
    // Lowered first, so that raising it after initialization is again a change from false to true.
    eye->SetIsDashing(false);
    eye->SetIsInitialized(true);
    // Set by hand to show that the start of a dash clears a pending DISENGAGE; the end of the dash
    // then sets it again.
    animator->SetTrigger("DISENGAGE");
    eye->SetIsDashing(true);
    EXPECT_TRUE(Pending("ABILITY_1_SUB_1"));
    EXPECT_FALSE(Pending("DISENGAGE"));
    eye->SetIsDashing(false);
    EXPECT_TRUE(Pending("DISENGAGE"));
    view->SetEnabled(false);
    eye->SetIsDashing(true);
    EXPECT_EQ(animator->TriggerCount("ABILITY_1_SUB_1"), 1) << "disabled views listen no more";
}

// The push starts at 0.2 s and the cast ends at 0.5 s. The checks at 0.1, 0.25 and 0.55 s fall
// before, between and after these two moments.
TEST_F(AbilityViewsTest, WingsOfTheWindSoundsAtOnceAndGustsWhenThePushStarts) {
    platform::ParticleEmitter& gust = Effect("Gust");
    auto [wings, view] = Add<VYR_Jelina_C2_WingsOfTheWind_Actor, VYR_Jelina_C2_WingsOfTheWind_View>(
        "Wings", [&](auto& m, auto& v) {
            m._castDuration = 0.5f;
            m._pushStartDelay = 0.2f;
            v._audioClips = {{"whoosh", 0.6f}};
            v._particles = {platform::Ref<platform::ParticleEmitter>(&gust)};
            // The parameter's type is deduced, so the language needs the word template here;
            // without it the angle bracket would read as a less-than sign.
            v.gameObject().template AddComponent<platform::AudioSource>();
        });
    wings->SetIsRunning(true);
    const auto* source = view->gameObject().GetComponent<platform::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->LastPlayed(), "whoosh");
    EXPECT_TRUE(Pending("ABILITY_2"));
    Run(0.1);
    EXPECT_FALSE(gust.IsPlaying());
    Run(0.15);
    EXPECT_TRUE(gust.IsPlaying());
    EXPECT_FALSE(Pending("DISENGAGE"));
    Run(0.3);
    EXPECT_TRUE(Pending("DISENGAGE"));
}

TEST_F(AbilityViewsTest, SolarBurstLoopsItsSoundWhileTheBeamRuns) {
    auto [burst, view] = Add<VYR_Jelina_SolarBurst_Actor, VYR_Jelina_SolarBurst_View>(
        "SolarBurst", [&](auto&, auto& v) {
            v._audioClips = {{"burn", 0.5f}, {"fire_loop", 60.0f}};
            v._audioSource = voice;
        });
    burst->SetIsInitialized(true);
    // The second clip is already in place after initialization, before the beam has run at all.
    EXPECT_EQ(voice->Clip().name, "fire_loop");
    // As in the dash test, a pending trigger is planted so that its clearing at the start can be
    // seen.
    animator->SetTrigger("DISENGAGE");
    burst->SetIsRunning(true);
    EXPECT_TRUE(Pending("ABILITY_1"));
    EXPECT_FALSE(Pending("DISENGAGE"));
    EXPECT_TRUE(voice->IsPlaying());
    Run(1.0);
    burst->SetIsRunning(false);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(Pending("DISENGAGE"));
}

TEST_F(AbilityViewsTest, WindOfFireBurnsUnderEachBurnedTargetAndTheBurnGoesAfterwards) {
    platform::ParticleEmitter& burn = Effect("Burn");
    auto [wind, view] = Add<VYR_Jelina_WindOfFire_Actor, VYR_Jelina_WindOfFire_View>(
        "WindOfFire", [&](auto& m, auto& v) {
            m.ExplosionDuration = 1;
            v._particles = {platform::Ref<platform::ParticleEmitter>(&burn)};
        });
    platform::GameObject& targetObject = world.CreateObject("target");
    // Placed away from the origin so that the position check means something: a burn left at the
    // world's origin would have the local position (-5, 0, -2) under this target, not zero.
    targetObject.transform().SetPosition({5.0f, 0.0f, 2.0f});
    auto& target = targetObject.AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    wind->SetTargetToBurn(&target);
    // Fatal on failure, because the next line reads the first child.
    ASSERT_EQ(targetObject.transform().Children().size(), 1u);
    const platform::Transform* flame = targetObject.transform().Children()[0];
    EXPECT_EQ(flame->LocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(flame->gameObject().GetComponent<platform::ParticleEmitter>()->IsPlaying());
    EXPECT_EQ(view->currentTarget.Get(), &targetObject);
    // Half a second past the explosion's duration of 1, by when the burn must have left its
    // target.
    Run(1.5);
    EXPECT_TRUE(targetObject.transform().Children().empty());
}

}  // namespace
}  // namespace vyr_test
