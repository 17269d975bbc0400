// Adae's ability views and the generic recall: the common start and stop on the hero's animator
// for every view (one table), the dash's effects, the stance shield that ends with its ability,
// the warp stance's clones (made once, shown again) and the warp's blink pose.
#include <gtest/gtest.h>

#include "hud/abilityviews/AbilityViewsSupport.h"
#include "hud/abilityviews/VYR_Adae_AutoAttack_View.h"
#include "hud/abilityviews/VYR_Adae_C1_View.h"
#include "hud/abilityviews/VYR_Adae_C2_Attack_View.h"
#include "hud/abilityviews/VYR_Adae_C2_Defense_View.h"
#include "hud/abilityviews/VYR_Adae_C2_View.h"
#include "hud/abilityviews/VYR_Adae_C3_View.h"
#include "hud/abilityviews/VYR_Adae_C3_Wrap_View.h"
#include "hud/abilityviews/VYR_Generic_Recall_View.h"
#include "platform/scene/game_object.h"
#include "support/case_names.h"

namespace vyr_test {
namespace {

using namespace VYR::Views::Abilities;
using namespace VYR::Actors::Abilities;

// Starts and stops ability models and checks what their views do to the hero's animator,
// particles, sounds and posed copies. Each test hangs a model and its view on a child of the hero,
// mostly through Add, which fills in the view's fields while the child is inactive. Setting the
// model running drives the view: some effects show at once, others only after the world has
// stepped. Behaviour that the views share is checked by one table of cases, and the separate tests
// cover what is special to a view. The fixture is declared ahead because a table row holds a
// pointer to a function taking it.
class AbilityViewShapeTest;

/// One view's common shape: which trigger its start sets (a pending "DISENGAGE" cleared) and
/// that its stop sets "DISENGAGE".
struct ShapeCase {
    const char* name;
    const char* trigger;
    /// Adds the model and view; returns the model.
    VYR_Abs_HeroAbility_Actor* (*add)(AbilityViewShapeTest&);
};
using vyr_test::PrintTo;

// The base fixture takes no parameter, so the parameter interface is mixed in here. The members
// are public because the table below, outside the class, takes the address of AddPlain.
class AbilityViewShapeTest : public AbilityViewsTest,
                             public ::testing::WithParamInterface<ShapeCase> {
  public:
    // Each instantiation is an ordinary function with the same signature, which lets one table
    // hold views of different types. Only the model is returned, since the test drives the view
    // through it.
    template <class Model, class View>
    static VYR_Abs_HeroAbility_Actor* AddPlain(AbilityViewShapeTest& t) {
        return t.Add<Model, View>("ability").first;
    }
};

TEST_P(AbilityViewShapeTest, StartClearsDisengageAndSetsItsTriggerStopDisengages) {
    VYR_Abs_HeroAbility_Actor* model = GetParam().add(*this);
    // Left pending on purpose, so that the start has something to clear.
    animator->SetTrigger("DISENGAGE");
    model->SetIsRunning(true);
    Run(1.0 / 60.0);  // the physics-step views start in the next step
    EXPECT_TRUE(Pending(GetParam().trigger));
    EXPECT_FALSE(Pending("DISENGAGE"));
    // No step follows, so the stop has to reach the animator within this call.
    model->SetIsRunning(false);
    EXPECT_TRUE(Pending("DISENGAGE"));
}

using T = AbilityViewShapeTest;
// AddPlain configures nothing, so a row suits a view that can start and stop with no clips,
// particles or bones set. The auto attack view is not in the table because it sets no trigger.
INSTANTIATE_TEST_SUITE_P(
    Views, AbilityViewShapeTest,
    ::testing::Values(
        ShapeCase{"AdaeDash", "ABILITY_1", &T::AddPlain<VYR_Adae_C1_Actor, VYR_Adae_C1_View>},
        ShapeCase{"AdaeStance", "ABILITY_2", &T::AddPlain<VYR_Adae_C2_Actor, VYR_Adae_C2_View>},
        ShapeCase{"AdaeStanceAttack", "ABILITY_2_SUB_1",
                  &T::AddPlain<VYR_Adae_C2_Attack_Actor, VYR_Adae_C2_Attack_View>},
        ShapeCase{"AdaeStanceDefense", "ABILITY_2_SUB_2",
                  &T::AddPlain<VYR_Adae_C2_Defense_Actor, VYR_Adae_C2_Defense_View>},
        ShapeCase{"AdaeWarpStance", "ABILITY_3", &T::AddPlain<VYR_Adae_C3_Actor, VYR_Adae_C3_View>},
        ShapeCase{"Recall", "RECALL",
                  &T::AddPlain<VYR_Generic_Recall_Actor, VYR_Generic_Recall_View>}),
    CaseName<ShapeCase>);

TEST_F(AbilityViewsTest, TheDashKicksUpDustAtOnceAndPlaysItsArrivalAfterTheDash) {
    platform::ParticleEmitter& dust = Effect("Dust");
    platform::ParticleEmitter& arrival = Effect("Arrival", true, "impact");
    // The dust begins under an unrelated object so that the test can tell that the view moves it
    // under the hero.
    platform::GameObject& dustHome = world.CreateObject("elsewhere");
    dust.transform().SetParent(&dustHome.transform());
    auto [dash, view] =
        Add<VYR_Adae_C1_Actor, VYR_Adae_C1_View>("DashStrike", [&](auto& m, auto& v) {
            m.SetAbilityRangePerLevel({6.0f});
            // The range of 6 at a speed of 12 gives the 0.5 s after which the arrival effect is
            // due.
            m._dashSpeed = 12.0f;  // half a second
            v._audioClips = {{"dash", 0.4f}, {"impact", 0.5f}};
            v._particles = {platform::Ref<platform::ParticleEmitter>(&dust),
                            platform::Ref<platform::ParticleEmitter>(&arrival)};
            // Two sources are in play: the arrival effect carries the impact sound, while the dash
            // sound comes from the source added to the view's own object on the next line.
            v._audioSource = arrival.gameObject().template GetComponent<platform::AudioSource>();
            v.gameObject().template AddComponent<platform::AudioSource>();
        });
    dash->SetIsInitialized(true);
    auto* arrivalSound = arrival.GetComponent<platform::AudioSource>();
    EXPECT_EQ(arrivalSound->Clip().name, "impact");
    heroObject->transform().SetPosition({3.0f, 0.0f, 4.0f});
    dash->SetIsRunning(true);
    Run(kFrame);
    EXPECT_EQ(view->gameObject().GetComponent<platform::AudioSource>()->LastPlayed(), "dash");
    // The dust that shows is a copy placed where the hero stood when the dash began; the original
    // is only its template.
    const platform::GameObject* copy = world.Find("Dust(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(copy->GetComponent<platform::ParticleEmitter>()->ParticleCount(), 1);
    // Still silent after one frame: the arrival waits for the dash to end.
    EXPECT_FALSE(arrival.IsPlaying());
    // About 0.57 s have now passed, just beyond the 0.5 s dash and within the effect's 0.3 s
    // lifetime.
    Run(0.55);
    EXPECT_TRUE(arrival.IsPlaying());
    EXPECT_TRUE(arrivalSound->IsPlaying());
    EXPECT_EQ(dust.transform().Parent(), &heroObject->transform());
    // Brings the total to about 1.07 s, past the copy's one second.
    Run(0.5);
    EXPECT_EQ(world.Find("Dust(Clone)"), nullptr) << "the copy goes after 1 s";
    dash->SetIsRunning(false);
    EXPECT_FALSE(arrivalSound->IsPlaying());
}

TEST_F(AbilityViewsTest, TheStanceShieldFollowsTheBoneAndGoesWithTheStance) {
    platform::ParticleEmitter& shield = Effect("ShieldGlow");
    platform::GameObject& bone = world.CreateObject("ShieldBone", &heroObject->transform());
    bone.transform().SetLocalPosition({-0.7f, 1.0f, 0.2f});
    auto [stance, view] = Add<VYR_Adae_C2_Actor, VYR_Adae_C2_View>("Stance", [&](auto& m, auto& v) {
        m._stanceDuration = 1.5f;
        v._particles = {platform::Ref<platform::ParticleEmitter>(&shield)};
        v._shieldBone = &bone;
        v._shieldParticleOffset = {0.0f, 0.5f, 0.0f};
    });
    stance->SetIsRunning(true);
    Run(0.1);
    ASSERT_NE(view->shieldParticle.Get(), nullptr);
    // Moving the hero while the stance runs shows that the shield is placed again as the bone
    // moves, not just once at the start.
    heroObject->transform().SetPosition({10.0f, 0.0f, 0.0f});
    Run(0.1);
    // The offset is subtracted. The bone is at (9.3, 1, 0.2) after the move, so the shield belongs
    // at (9.3, 0.5, 0.2).
    EXPECT_EQ(view->shieldParticle->transform().Position(),
              bone.transform().Position() - glm::vec3(0.0f, 0.5f, 0.0f));
    // Only about 0.2 s of the 1.5 s stance have passed.
    stance->SetIsRunning(false);  // stopped early: the routine ends with it
    EXPECT_FALSE(view->IsMainRoutineRunning());
    // The reference is already empty right after the stop; the lookup by name waits a little
    // longer before it expects the copy to be gone from the world.
    EXPECT_EQ(view->shieldParticle.Get(), nullptr);
    Run(0.1);
    EXPECT_EQ(world.Find("ShieldGlow(Clone)"), nullptr);
}

TEST_F(AbilityViewsTest, TheStanceAttackPlaysItsThrustWithTheSoundOnIt) {
    platform::ParticleEmitter& thrust = Effect("Thrust", true, "impact");
    auto [attack, view] =
        Add<VYR_Adae_C2_Attack_Actor, VYR_Adae_C2_Attack_View>("StanceAttack", [&](auto&, auto& v) {
            v._particles = {platform::Ref<platform::ParticleEmitter>(&thrust)};
        });
    // There is no step before the checks, so the thrust and its sound must start inside this call.
    attack->SetIsRunning(true);
    EXPECT_TRUE(thrust.IsPlaying());
    EXPECT_TRUE(thrust.GetComponent<platform::AudioSource>()->IsPlaying());
}

// Sets up a one-second stance with a warp destination on either side, and counts how often a clone
// is built.
class WarpStanceViewTest : public AbilityViewsTest {
  protected:
    void SetUp() override {
        // Has to come first: Add needs the hero that the base creates.
        AbilityViewsTest::SetUp();
        std::tie(stance, view) =
            Add<VYR_Adae_C3_Actor, VYR_Adae_C3_View>("WarpStance", [&](auto& m, auto& v) {
                m._stanceDuration = 1.0f;
                for (auto [side, slot] : {std::pair{-1.0f, &m._leftWrapPosition},
                                          std::pair{1.0f, &m._rightWrapPosition}}) {
                    // The destinations are children of the stance's object, itself a child of the
                    // hero, so they move and turn with her. They sit at (-4, 0, 4) and (4, 0, 4)
                    // from her.
                    platform::GameObject& at =
                        world.CreateObject("Warp", &m.gameObject().transform());
                    at.transform().SetLocalPosition({side * 4.0f, 0.0f, 4.0f});
                    *slot = &at;
                }
                // The builder only counts its calls, so built tells a clone that was made from one
                // that was shown again.
                v._adaePoseClone = {"AdaePoseClone", [this](platform::GameObject&) { ++built; }};
                v._audioClips = {{"whoosh", 0.5f}};
                v._audioSource = voice;
            });
    }
    int built = 0;
    VYR_Adae_C3_Actor* stance = nullptr;
    VYR_Adae_C3_View* view = nullptr;
};

TEST_F(WarpStanceViewTest, TheClonesAreMadeOnceAtTheDestinationsAndShownAgainOnLaterCasts) {
    // Turned away from the default so that a clone left unrotated would fail the rotation check.
    heroObject->transform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    stance->SetIsRunning(true);
    Run(kFrame);
    // One clone for each side.
    ASSERT_EQ(built, 2);
    platform::GameObject* left = view->_leftClone.Get();
    platform::GameObject* right = view->_rigthClone.Get();
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(view->_hasClone);
    EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());
    const glm::vec3 leftAt = stance->_leftWrapPosition->transform().Position();
    EXPECT_NEAR(glm::distance(left->transform().Position(), leftAt), 0.0f, 1e-4f);
    // A dot product of 1 between two unit quaternions means the same rotation.
    EXPECT_NEAR(glm::dot(left->transform().Rotation(), heroObject->transform().Rotation()), 1.0f,
                1e-4f);
    EXPECT_TRUE(voice->IsPlaying());
    // The total passes the 1 s stance, so the view ends by itself, before the test stops the
    // model.
    Run(1.1);  // the stance is over: clones hidden, her voice stopped
    EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf());
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_TRUE(Pending("DISENGAGE"));

    // The hero moves between the casts, so clones that kept their old place would fail the
    // distance check below.
    heroObject->transform().SetPosition({20.0f, 0.0f, 0.0f});
    stance->SetIsRunning(false);
    stance->SetIsRunning(true);
    Run(kFrame);
    EXPECT_EQ(built, 2) << "made once";
    // The same object as before, not merely another clone that looks like it.
    EXPECT_EQ(view->_leftClone.Get(), left);
    EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf());
    EXPECT_NEAR(glm::distance(left->transform().Position(),
                              stance->_leftWrapPosition->transform().Position()),
                0.0f, 1e-4f)
        << "they stand where the warp lands, wherever she is";
    // Stopped in the middle of the stance this time: the clones must hide at once, without waiting
    // for the duration to run out.
    stance->SetIsRunning(false);
    EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf());
}

TEST_F(AbilityViewsTest, AWarpLeavesABlinkPoseWhereSheStoodForHalfASecond) {
    platform::ParticleEmitter& arrival = Effect("WarpArrival");
    platform::ParticleEmitter& departure = Effect("WarpDeparture");
    int blinks = 0;
    auto [warp, view] =
        Add<VYR_Adae_C3_Wrap_Actor, VYR_Adae_C3_Wrap_View>("WarpLeft", [&](auto&, auto& v) {
            v._adaeBlinkPoseClone = {"AdaeBlinkPose", [&](platform::GameObject&) { ++blinks; }};
            v._audioClips = {{"warp", 0.4f}};
            // The order matters: the first effect plays where she arrives and the second where she
            // left.
            v._particles = {platform::Ref<platform::ParticleEmitter>(&arrival),
                            platform::Ref<platform::ParticleEmitter>(&departure)};
            v.gameObject().template AddComponent<platform::AudioSource>();
        });
    // Must be set before the start, because the view places the blink pose and the departure
    // effect from it. The hero already stands at the destination by then.
    warp->SetPreviousPosition({1.0f, 0.0f, 1.0f});
    heroObject->transform().SetPosition({5.0f, 0.0f, 5.0f});
    warp->SetIsRunning(true);
    // Built within the start itself, as no step has run yet.
    EXPECT_EQ(blinks, 1);
    const platform::GameObject* blink = world.Find("AdaeBlinkPose");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->transform().Position(), glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(departure.transform().Position(), glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(arrival.transform().Position(), glm::vec3(5.0f, 0.0f, 5.0f));
    EXPECT_TRUE(arrival.IsPlaying() && departure.IsPlaying());
    EXPECT_EQ(view->gameObject().GetComponent<platform::AudioSource>()->LastPlayed(), "warp");
    // Slightly more than the half second the pose lasts.
    Run(0.6);
    EXPECT_EQ(world.Find("AdaeBlinkPose"), nullptr);
}

TEST_F(AbilityViewsTest, ARecallGlowsAndHumsAndACancelLeavesNothing) {
    platform::ParticleEmitter& glow = Effect("RecallGlow");
    // Effect makes one-shot emitters, but a recall glows for as long as it runs, so this one loops
    // at 60 particles a second.
    glow.settings.looping = true;
    glow.settings.rateOverTime = 60.0f;
    auto [recall, view] =
        Add<VYR_Generic_Recall_Actor, VYR_Generic_Recall_View>("Recall", [&](auto&, auto& v) {
            v._audioClips = {{"recall_hum", 8.0f}};
            v._particles = {platform::Ref<platform::ParticleEmitter>(&glow)};
            v._audioSource = voice;
        });
    recall->SetIsRunning(true);
    Run(0.5);
    EXPECT_GT(glow.ParticleCount(), 0);
    EXPECT_EQ(voice->LastPlayed(), "recall_hum");
    recall->SetIsRunning(false);
    EXPECT_FALSE(voice->IsPlaying());
    // The stop also removes particles already in the air, instead of letting them live out their
    // 0.3 s.
    EXPECT_EQ(glow.ParticleCount(), 0);
    EXPECT_FALSE(glow.IsPlaying());
}

TEST_F(AbilityViewsTest, AdaesAutoAttackViewStartsTwoOneSecondRoutinesAndShowsNothing) {
    // Built by hand instead of through Add, so the model is given no hero and the view wakes
    // without any setup.
    platform::GameObject& o = world.CreateObject("AutoAttack", &heroObject->transform());
    o.AddComponent<VYR_Abs_Hero_AutoAttack_Actor>();
    auto& view = o.AddComponent<VYR_Adae_AutoAttack_View>();
    Run(kFrame);
    EXPECT_EQ(view.RoutinesStarted(), 2);
    // Counts triggers instead of asking for a pending one, so one that was set and then used up
    // would show as well.
    EXPECT_EQ(animator->TriggerCount("ENGAGE"), 0);
}

}  // namespace
}  // namespace vyr_test
