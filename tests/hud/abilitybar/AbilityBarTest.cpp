// The ability bar on the real play scene, run headless: fingers on its buttons go through the
// UI event system exactly as touches in the window do.
#include <gtest/gtest.h>

#include "actors/abilities/AbilityInputSlots.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "content/play/play_scene.h"
#include "hud/abilitybar/AbilityBarLayout.h"
#include "hud/abilitybar/AutoAttackInput.h"
#include "hud/abilitybar/InfoPopButton.h"
#include "hud/abilitybar/VYR_AbilityDescription_View.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"
#include "input/targeting/VYR_AbilityTargetting_AreaTarget.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "support/english_texts.h"

namespace {

using namespace VYR::Content;
using VYR::Actor::Hero::VYR_Hero_Actor;
using VYR::Hud::VYR_AbilityButton;
using Ability = VYR::Actors::Abilities::VYR_Abs_HeroAbility_Actor;

// Puts fingers on the ability bar by screen position and checks what the ability model, the hero
// and the button parts report afterwards. The fixture builds a fresh play scene for one team, lets
// it run briefly, and keeps the hero's first auto attack as the model under test. Pointer events
// reach the buttons through the event system, and a few checks call a button's own methods
// instead. Tests of the C1 slot first give the hero a learnable ability and bind the bar again.
// The last three tests need no scene: they build single components in a bare world.
constexpr float kFrame = 1.0f / 60.0f;
// Button centres on the default 1280 x 720 screen (the bar's canvas is at scale 1 there).
constexpr glm::vec2 kAutoAttack{1180.0f, 100.0f};
// Centre of the C1 slot's button, which the level-zero test taps while its ability is still
// unlearnt.
constexpr glm::vec2 kCastOne{1040.0f, 72.0f};
// Lies 320 pixels left of the auto attack button and 90 above it, so reaching it takes a real
// drag, not a small slip of the finger.
constexpr glm::vec2 kCancelArea{860.0f, 190.0f};

// Adds nothing to the hero ability base, so whatever the tests see on it is the base's own
// behaviour.
class TestAbility final : public Ability {};

// The parameter is the hero's team, because the launch direction and the aim on screen are turned
// for HEAVEN and not for HELL.
class AbilityBarTest : public ::testing::TestWithParam<::Team> {
  protected:
    // A failed assertion here also skips the test body, so the tests can use hero without checking
    // it. The world runs before the auto attacks are read, and front() needs that list to hold at
    // least one entry.
    void SetUp() override {
        PlaySceneOptions o;
        o.match.dataRoot = VYR_DATA_DIR;
        o.match.hero = ::Heroes::Adae;
        o.match.team = GetParam();
        o.sparringPartner = true;
        scene = BuildPlayScene(world, o);
        ASSERT_TRUE(scene.hero) << scene.status.Message();
        hero = scene.hero->GetComponent<VYR_Hero_Actor>();
        events = world.GetService<platform::ui::EventSystem>();
        Run(0.1f);
        attack = hero->AutoAttacks().front().Get();
    }
    // Rounds up to whole frames: 0.8 s is about 48 steps, and any positive time takes at least
    // one.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
    }
    // One frame passes while the finger is down and none after it lifts, so a check right after a
    // tap sees what the release itself did.
    void Tap(glm::vec2 at) {
        events->PointerDown(0, at);
        world.Step(kFrame);
        events->PointerUp(0, at);
    }
    // Leaves the finger down so that a test can look at the aiming state; the caller must send the
    // PointerUp. The way is split into four equal moves with a frame after each: a drag of 200
    // pixels to the left goes in steps of 50.
    void Drag(glm::vec2 from, glm::vec2 to) {
        events->PointerDown(0, from);
        world.Step(kFrame);
        for (int i = 1; i <= 4; ++i) {
            events->PointerMove(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            world.Step(kFrame);
        }
    }
    /// A learnable C1 ability of three levels, bound by the bar.
    TestAbility& AddCastAbility(std::int32_t level) {
        auto& o = world.CreateObject("C1Ability", &scene.hero->transform());
        auto& model = o.AddComponent<TestAbility>();
        VYR::Actors::Abilities::SHeroAbilityData d;
        d.AbilityName = "Test";
        d.Icon = "test";
        // The slot is what ties this model to the bar's C1 button when the bar binds.
        d.InputButtonType = VYR::Actors::Abilities::AbilityInputSlot(VYR_EAbilityInputType::C1);
        // Matches the three entries in each per-level list below.
        d.MaxLevel = 3;
        d.CurrentLevel = level;
        d.CooldownPerLevel = {4, 4, 4};
        d.ManaCostPerLevel = {0, 0, 0};
        d.AbilityRangePerLevel = {5, 5, 5};
        model.ApplyAuthoring(d);
        model.SetHeroActor(hero);
        // Replaces the hero's whole ability list with this one model. The bar was already bound
        // when the scene was set up, so it has to bind again to pick the new model up.
        hero->SetHeroAbilities({&model});
        scene.abilityBar.bar->BindLocalHero();
        return model;
    }

    // The fixed seed keeps runs repeatable. The world is declared before the scene and so is
    // destroyed after it; the raw pointers below only borrow objects that live in it.
    platform::World world{{.seed = 3}};
    PlayScene scene;
    VYR_Hero_Actor* hero = nullptr;
    platform::ui::EventSystem* events = nullptr;
    Ability* attack = nullptr;
};

// A tap carries no aim, so the launch falls back to the way the hero faces. The two states are
// separate: usage is back to WAITING once the finger is up, while the ability itself stays USED.
TEST_P(AbilityBarTest, BindsTheLocalHerosAutoAttackAndATapLaunchesAlongTheFacing) {
    VYR_AbilityButton* aa = scene.abilityBar.Button("AA");
    ASSERT_TRUE(aa);
    EXPECT_EQ(aa->AbilityActorModel(), attack);
    EXPECT_TRUE(attack->IsInitialized());
    const glm::vec3 forward = hero->transform().Forward();
    Tap(kAutoAttack);
    EXPECT_EQ(attack->AbilityUsageState(), EAbilityUsageState::WAITING);
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USED);
    EXPECT_NEAR(hero->AbilityLaunchDirection().x, forward.x, 1e-4f);
    // The launch direction is two-dimensional, and its y holds the world's z.
    EXPECT_NEAR(hero->AbilityLaunchDirection().y, forward.z, 1e-4f);
}

// While the finger is held the ability is only targeting; the launch comes with the release.
TEST_P(AbilityBarTest, ADragThenReleaseLaunchesInTheDraggedDirectionAsTheHerosSetterTurnsIt) {
    Drag(kAutoAttack, kAutoAttack + glm::vec2(-200.0f, 0.0f));
    EXPECT_EQ(attack->AbilityUsageState(), EAbilityUsageState::TARGETTING);
    events->PointerUp(0, kAutoAttack + glm::vec2(-200.0f, 0.0f));
    // The drag points to x = -1 on screen. For HEAVEN the setter flips it, -1 * -1 = 1; for HELL
    // it stays -1.
    const float sign = GetParam() == ::Team::HEAVEN ? -1.0f : 1.0f;
    EXPECT_NEAR(hero->AbilityLaunchDirection().x, -1.0f * sign, 1e-4f);
    EXPECT_NEAR(hero->AbilityLaunchDirection().y, 0.0f, 1e-4f);
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USED);
}

// Releasing over the cancel area must leave the ability USABLE, so that nothing is spent and the
// next tap can cast.
TEST_P(AbilityBarTest, ADragOntoTheCancelAreaCancelsWithTheNotice) {
    Drag(kAutoAttack, kCancelArea);
    events->PointerUp(0, kCancelArea);
    world.Step(kFrame);
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USABLE);
    EXPECT_EQ(attack->AbilityUsageState(), EAbilityUsageState::WAITING);
    const auto* notice = world.Find("AbilityNotice");
    ASSERT_TRUE(notice);
    // A cancel shows the same words as a tap on an unlearnt C1 button.
    EXPECT_EQ(notice->GetComponent<platform::ui::Text>()->GetText(), "Abilty Not Learnt Yet");
    EXPECT_FALSE(scene.abilityBar.cancelArea->gameObject().ActiveSelf()) << "hidden after the cast";
    // The next tap casts again: showing the area cleared the skip.
    Tap(kAutoAttack);
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USED);
}

// Holding still for 0.8 s opens the panel instead of aiming. The release then closes it without a
// launch, which is why the ability is still USABLE.
TEST_P(AbilityBarTest, ALongHoldShowsTheDescriptionAndItsReleaseCancels) {
    events->PointerDown(0, kAutoAttack);
    Run(0.8f);
    // The panel's object name is the button's name with "Description" added.
    const auto* panel = world.Find("AbilityButton_AADescription");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    const auto* description = panel->transform().Find("Description");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->gameObject().GetComponent<platform::ui::Text>()->GetText(),
              attack->AbilityDescription() + " Dealing damage of value <b>100");
    events->PointerUp(0, kAutoAttack);
    world.Step(kFrame);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USABLE);
}

TEST_P(AbilityBarTest, LevelZeroIsDisabledAndRefusedUntilAPointIsSpent) {
    TestAbility& c1 = AddCastAbility(0);
    VYR_AbilityButton* button = scene.abilityBar.Button("C1");
    ASSERT_TRUE(button && button->AbilityActorModel() == &c1);
    // One point to spend and a level below the maximum are together what bring up the level-up
    // button.
    hero->SetAbilityPoints(1);
    const auto& parts = button->GetParts();
    EXPECT_TRUE(parts.abilityDisableImage->ActiveSelf());
    EXPECT_TRUE(parts.levelUpButton->gameObject().ActiveSelf());
    Tap(kCastOne);
    EXPECT_EQ(c1.AbilityCurrentState(), EAbilityState::USABLE) << "an unlearnt ability never casts";
    EXPECT_EQ(parts.abilityNotReadyDescription->GetText(), "Abilty Not Learnt Yet");

    // Pressed directly, without a pointer. It trades one point for one level: points go from 1 to
    // 0 and the level from 0 to 1, which also lifts the disabled image.
    parts.levelUpButton->Press();
    EXPECT_EQ(c1.CurrentLevel(), 1);
    EXPECT_EQ(hero->AbilityPoints(), 0);
    EXPECT_FALSE(parts.abilityDisableImage->ActiveSelf());
    EXPECT_FALSE(parts.levelUpButton->gameObject().ActiveSelf()) << "no point left";
    hero->SetAbilityPoints(5);
    EXPECT_TRUE(parts.levelUpButton->gameObject().ActiveSelf());
    // Two presses take the level from 1 to 3, the maximum set in AddCastAbility.
    parts.levelUpButton->Press();
    parts.levelUpButton->Press();
    EXPECT_TRUE(c1.IsMaxLevel());
    // Points are set again so that only the maximum level can be the reason for the button staying
    // hidden.
    hero->SetAbilityPoints(2);
    EXPECT_FALSE(parts.levelUpButton->gameObject().ActiveSelf()) << "at the maximum level";
}

TEST_P(AbilityBarTest, TheCooldownSweepFillsOverTheCooldownAndTheFaceWaits) {
    TestAbility& c1 = AddCastAbility(1);
    const auto& parts = scene.abilityBar.Button("C1")->GetParts();
    c1.SetIsOnCooldown(true);  // as the controllers' cooldown start does
    c1.SetCooldownCountdown(4.0f);
    // Starts below zero so that the first fill, which is 0, still counts as growth.
    float last = -1.0f;
    for (float left : {4.0f, 3.0f, 2.0f, 1.0f, 0.0f}) {
        c1.SetCooldownCountdown(left);
        // The button refreshes its sweep in the physics step, so each new countdown needs one
        // before it is read.
        world.RunPhysicsStep();
        const float fill = parts.coolDownImage->FillAmount();
        // With a cooldown of 4 s the fill runs 0, 0.25, 0.5, 0.75, 1 as the time left falls from 4
        // to 0.
        EXPECT_NEAR(fill, 1.0f - left / 4.0f, 1e-4f);
        EXPECT_GT(fill, last);
        last = fill;
        // Holds even with 0 s left: it is the cooldown flag, cleared after the loop, that frees
        // the button, not the countdown.
        EXPECT_FALSE(parts.abilityButton->Interactable());
    }
    c1.SetIsOnCooldown(false);
    world.RunPhysicsStep();
    EXPECT_TRUE(parts.abilityButton->Interactable());
    EXPECT_FALSE(parts.coolDownImage->gameObject().ActiveSelf());
}

TEST_P(AbilityBarTest, EveryAutoAttackButtonOfTheSlotIsBound) {
    auto& second = world.CreateObject("SecondAA", &scene.abilityBar.canvas->transform());
    auto& button = second.AddComponent<VYR_AbilityButton>();
    VYR_AbilityButton::Parts parts;
    // Only the slot is filled in, so this button has to work with its other parts at their
    // defaults.
    parts.inputType = VYR::Actors::Abilities::AbilityInputSlot(VYR_EAbilityInputType::AA);
    button.Configure(parts);
    scene.abilityBar.bar->_autoAttacksInputs.emplace_back(&button);
    scene.abilityBar.bar->BindLocalHero();
    // Both buttons share one model: binding the second must not take it from the first.
    EXPECT_EQ(button.AbilityActorModel(), attack);
    EXPECT_EQ(scene.abilityBar.Button("AA")->AbilityActorModel(), attack);
    button.RequestAbilityPress();
    button.RequestAbilityRelease();
    EXPECT_EQ(attack->AbilityCurrentState(), EAbilityState::USED);
}

TEST_P(AbilityBarTest, TheIndicatorFacesTheHeroOnPressAndTurnsWithTheAimAsTheCameraShowsIt) {
    const auto* indicator = scene.hero->transform().Find("Indicator_AA");
    ASSERT_TRUE(indicator);
    const auto* range = indicator->Find("Range");
    // The sprite is scaled to the diameter, twice the range.
    EXPECT_FLOAT_EQ(range->LocalScale().x, 2.0f * attack->AbilityRange());
    events->PointerDown(0, kAutoAttack);
    world.RunPhysicsStep();
    EXPECT_TRUE(range->gameObject().ActiveSelf());
    const glm::vec3 facing = hero->transform().Forward();
    EXPECT_NEAR(glm::dot(indicator->Forward(), facing), 1.0f, 1e-4f) << "a press without aiming";
    // Pushing up: towards world -z for HEAVEN (its camera looks at the map turned half round).
    for (int i = 1; i <= 4; ++i) {
        events->PointerMove(0, kAutoAttack + glm::vec2(0.0f, 50.0f * static_cast<float>(i)));
        world.RunPhysicsStep();
    }
    const float expectedZ = GetParam() == ::Team::HEAVEN ? -1.0f : 1.0f;
    EXPECT_NEAR(indicator->Forward().z, expectedZ, 1e-4f);
    events->PointerUp(0, kAutoAttack);
    // Checked without a step: the release itself hides the range.
    EXPECT_FALSE(range->gameObject().ActiveSelf());
    // A later level-up does not rescale it.
    attack->SetMaxLevel(2);
    // The range at level 2 is 6, which would give a scale of 12. The expected 4 is twice the first
    // level's 2, the size it already had.
    attack->SetAbilityRangePerLevel({2.0f, 6.0f});
    attack->SetCurrentLevel(2);
    EXPECT_FLOAT_EQ(range->LocalScale().x, 2.0f * 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Teams, AbilityBarTest, ::testing::Values(::Team::HEAVEN, ::Team::HELL),
                         [](const auto& info) {
                             return info.param == ::Team::HEAVEN ? "HEAVEN" : "HELL";
                         });

// The marker moves along its local y only, by -0.5 times the length of the aim, whichever way the
// aim points.
TEST(AreaIndicator, TheMarkerSitsAtTheOriginForNoAimAndHalfALocalUnitOutAtFullDeflection) {
    platform::World world;
    auto& heroObject = world.CreateObject("hero");
    auto& hero = heroObject.AddComponent<VYR_Hero_Actor>();
    hero.SetTeam(::Team::HELL);
    auto& abilityObject = world.CreateObject("ability", &heroObject.transform());
    auto& model = abilityObject.AddComponent<TestAbility>();
    model.SetHeroActor(&hero);
    auto& o = world.CreateObject("indicator", &heroObject.transform());
    auto& area = o.AddComponent<VYR::Input::VYR_AbilityTargetting_AreaTarget>();
    auto& marker = world.CreateObject("marker", &o.transform());
    // The two references are wired by hand, as no scene builder runs here.
    area._actor = &model;
    area._targetDisplay = &marker;
    area.Aim({0.0f, 0.0f});
    EXPECT_EQ(marker.transform().LocalPosition(), glm::vec3(0.0f));
    area.Aim({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(marker.transform().LocalPosition().y, -0.5f);
    EXPECT_EQ(area.TargetPosition(), marker.transform().Position());
    // A sideways aim of length 0.6 still moves the marker along y: 0.6 * -0.5 = -0.3.
    area.Aim({0.6f, 0.0f});
    EXPECT_FLOAT_EQ(marker.transform().LocalPosition().y, -0.3f);
}

TEST(AbilityBarTexts, TheDescriptionNamesTheDamageOfTheCurrentLevelOrNone) {
    platform::World world;
    auto& model = world.CreateObject("a").AddComponent<TestAbility>();
    model.SetAbilityDescription("Burn.");
    // Holds the model by reference, so each call builds the text from the level and damage set at
    // that moment.
    const auto description = [&model] {
        const auto entry = VYR::Hud::VYR_AbilityDescription_View::DescriptionText(model);
        return vyr_test::English(entry.key, entry.arguments);
    };
    EXPECT_EQ(description(), "Burn. <b>Doesnt Deal Any Damage");
    model.SetMaxLevel(3);
    model.SetIAbilityDamage({{nullptr, {10, 20, 30}}});
    EXPECT_EQ(description(), "Burn. Dealing damage of value <b>10") << "level 0 reads the first";
    // Levels count from 1 and the list from 0, so level 2 reads the second entry, 20.
    model.SetCurrentLevel(2);
    EXPECT_EQ(description(), "Burn. Dealing damage of value <b>20");
}

// Five inputs arrive at times 0 to 4, the last one a C1. The two oldest drop out, leaving times 2,
// 3 and 4, and the text puts a space after each name, the last one included.
TEST(AutoAttackInputHistory, KeepsTheLastThreeInputs) {
    platform::World world;
    auto& history = world.CreateObject("h").AddComponent<VYR::Hud::QZAbilityInputController>();
    for (int i = 0; i < 5; ++i)
        history.RegisterInput(
            {i < 4 ? VYR_EAbilityInputType::AA : VYR_EAbilityInputType::C1, static_cast<float>(i)});
    ASSERT_EQ(history.Inputs().size(), 3u);
    EXPECT_EQ(history.Inputs().front().time, 2.0f);
    EXPECT_EQ(history.Text(), "AA AA C1 ");
}

}  // namespace
