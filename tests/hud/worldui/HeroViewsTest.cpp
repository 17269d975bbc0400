// The hero's own views: the death trigger and respawn state on its animator, the running blend
// (stepped per physics step, reversing from where it is, not clamped), the experience bar and
// level number, the mana bar, and the pointer ring under its current target.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants/VYR_AnimationsConstants.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/HeroViews.h"
#include "hud/worldui/VYR_HeroDeath_View.h"
#include "hud/worldui/VYR_HeroExperienceAndLevel_View.h"
#include "hud/worldui/VYR_HeroMovement_View.h"
#include "hud/worldui/VYR_HeroRespawn_View.h"
#include "hud/worldui/VYR_HeroTargetInRange_View.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_factory.h"
#include "support/case_names.h"

using VYR_AnimationsConstants = VYR::VYR_AnimationsConstants;
namespace W = VYR::Views::WorldUI;
using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

/// A hero with an animator in its components map.
struct AnimatedHero : vyr_test::PanelStage {
    platform::Animator* animator = nullptr;
    AnimatedHero() {
        animator = &unit->AddComponent<platform::Animator>();
        // Filled in before a test adds any view, so that the views find the animator through the
        // hero's map.
        hero->ComponentsMap().HeroAnimator = animator;
    }
    /// One physics step (and a frame of the same length).
    void PhysicsStep() { world.Step(world.Time().fixedDeltaTime); }
};

}  // namespace

TEST(HeroLifeViews, DeathSetsDeadAndTheRespawnPlaysTheMovementState) {
    AnimatedHero s;
    s.unit->AddComponent<W::VYR_HeroDeath_View>();
    s.unit->AddComponent<W::VYR_HeroRespawn_View>();
    s.hero->SetHitPoint(0);
    EXPECT_TRUE(s.animator->GetTrigger(VYR_AnimationsConstants::Trigger_Dead));
    // Makes sure the movement state is not already playing, so that the check after the respawn
    // proves the respawn started it.
    EXPECT_NE(s.animator->CurrentStateName(), VYR_AnimationsConstants::MovementBlendThree);
    // Any rise from 0 serves as a respawn here; 50 is not full health.
    s.hero->SetHitPoint(50);
    EXPECT_EQ(s.animator->CurrentStateName(), VYR_AnimationsConstants::MovementBlendThree);
}

TEST(HeroLifeViews, ADisabledViewNoLongerListens) {
    AnimatedHero s;
    auto& death = s.unit->AddComponent<W::VYR_HeroDeath_View>();
    // The view was added enabled and may already be listening, so disabling it has to end that:
    // the death must leave the trigger unset.
    death.SetEnabled(false);
    s.hero->SetHitPoint(0);
    EXPECT_FALSE(s.animator->GetTrigger(VYR_AnimationsConstants::Trigger_Dead));
}

namespace {

/// Moving on and off at given physics steps, and "SPEED" after each step.
struct BlendCase {
    std::string name;
    float increment;
    std::vector<int> toggles;  ///< steps (0-based) before which IsMoving flips, starting still
    // One value for each step, flips included; its length decides how many steps the test runs.
    std::vector<float> speeds;
};
using vyr_test::PrintTo;

class RunningBlend : public ::testing::TestWithParam<BlendCase> {};

}  // namespace

TEST_P(RunningBlend, StepsTheSpeedFloatFromWhereItIs) {
    const BlendCase& c = GetParam();
    AnimatedHero s;
    auto& view = s.unit->AddComponent<W::VYR_HeroMovement_View>();
    // Set before the first flip, so that the whole ramp uses the case's increment.
    view._accelerationIncrement = c.increment;
    bool moving = false;
    std::size_t next = 0;
    for (std::size_t step = 0; step < c.speeds.size(); ++step) {
        // The flip happens inside a physics step, as the movement controller's does; the ramp's
        // first step runs at once.
        if (next < c.toggles.size() && c.toggles[next] == static_cast<int>(step)) {
            moving = !moving;
            // No physics step is run on a flip, because the change itself already moves the value.
            // In QuickStopReversesFromTheCurrentValue step 0 flips to 0.25, step 1 runs to 0.5,
            // and the flip at step 2 alone gives 0.25 again.
            s.hero->SetIsMoving(moving);
            ++next;
        } else {
            s.PhysicsStep();
        }
        // The value is a running float sum, so 0.3 added three times is only near 0.9; the
        // tolerance absorbs that.
        EXPECT_NEAR(s.animator->GetFloat(VYR_AnimationsConstants::Float_Speed), c.speeds[step],
                    1e-5f)
            << "step " << step;
    }
}

// A ramp up ends at the first value of at least 1 and a ramp down at the first of at most 0; the
// bounds themselves count. Steps of 0.25 are exact in float, so
// QuickRestartClimbsFromTheCurrentValue goes 0.25, 0.5, 0.75, back to 0.5 at step 3, up to 0.75 at
// step 4, and rests at exactly 1.0.
INSTANTIATE_TEST_SUITE_P(
    Ramps, RunningBlend,
    ::testing::Values(
        // 0.3, 0.6, 0.9, 1.2: the ramp ends past 1 and stays there.
        BlendCase{"RunsUpUnclamped", 0.3f, {0}, {0.3f, 0.6f, 0.9f, 1.2f, 1.2f, 1.2f}},
        BlendCase{"StopsDownUnclamped",
                  0.3f,
                  {0, 4},
                  {0.3f, 0.6f, 0.9f, 1.2f, 0.9f, 0.6f, 0.3f, 0.0f, 0.0f}},
        // Stopping after two steps reverses from 0.5, not from 1.
        BlendCase{"QuickStopReversesFromTheCurrentValue",
                  0.25f,
                  {0, 2},
                  {0.25f, 0.5f, 0.25f, 0.0f, 0.0f}},
        BlendCase{"QuickRestartClimbsFromTheCurrentValue",
                  0.25f,
                  {0, 3, 4},
                  {0.25f, 0.5f, 0.75f, 0.5f, 0.75f, 1.0f, 1.0f}},
        // 0.4, 0.8, 1.2 up; down 0.8, 0.4, then a float a hair above 0, which is not yet <= 0:
        // one more step to about -0.4, where it ends.
        BlendCase{"EndsAtTheFirstValuePastTheBound",
                  0.4f,
                  {0, 3},
                  {0.4f, 0.8f, 1.2f, 0.8f, 0.4f, 0.0f, -0.4f, -0.4f}}),
    vyr_test::CaseName<BlendCase>);

TEST(HeroPanelViews, TheExperienceBarAndLevelNumberFollowTheHero) {
    vyr_test::PanelStage s;
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(s.world, "C");
    auto& bar = platform::ui::CreateUiObject(s.world, "Bar", canvas.gameObject())
                    .gameObject()
                    .AddComponent<platform::ui::Image>();
    auto& level = platform::ui::CreateUiObject(s.world, "Level", canvas.gameObject())
                      .gameObject()
                      .AddComponent<platform::ui::Text>();
    s.hero->SetMaxLevel(18);
    s.hero->SetExperienceToNextLevel(200);
    platform::GameObject& holder = s.world.CreateObject("Views");
    // The holder stays inactive while the view's fields are filled in, so the view does not start
    // up with a null model, image or text.
    holder.SetActive(false);
    auto& view = holder.AddComponent<W::VYR_HeroExperienceAndLevel_View>();
    view.actorModel = s.hero;
    view._experienceBarFillerImage = &bar;
    view._levelNumberText = &level;
    holder.SetActive(true);
    // Nothing has changed on the hero since the activation, so this text comes from the view's
    // first reading of the model.
    EXPECT_EQ(level.GetText(), std::to_string(s.hero->CurrentLevel()));
    s.hero->SetExperience(50);
    // 50 of the 200 experience points to the next level is a quarter.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
    s.hero->SetCurrentLevel(7);
    EXPECT_EQ(level.GetText(), "7");
}

TEST(HeroPanelViews, TheManaBarFollowsTheResource) {
    vyr_test::PanelStage s;
    s.hero->SetMaxResource(300);
    // Full before the view starts, which gives the first check below a known fill of 1.
    s.hero->SetResource(300);
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(s.world, "C");
    auto& bar = platform::ui::CreateUiObject(s.world, "Mana", canvas.gameObject())
                    .gameObject()
                    .AddComponent<platform::ui::Image>();
    platform::GameObject& holder = s.world.CreateObject("Views");
    // Inactive for the same reason as in the experience test: the model and bar must be set before
    // the view starts.
    holder.SetActive(false);
    auto& view = holder.AddComponent<W::VYR_HeroResourceBar_View>();
    view._actorModel = s.hero;
    view._manaBar = &bar;
    holder.SetActive(true);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
    s.hero->SetResource(120);
    // 120 of 300 is 0.4.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.4f);
}

namespace {

// Sets up the ring as a hidden child of the hero, with one enemy ready to be targeted. The tests
// change the hero's target and watch the ring move from parent to parent, so parent, scale and
// active flag are what they compare.
class TargetPointer : public ::testing::Test {
  protected:
    void SetUp() override {
        stage.unit->transform().SetPosition({1.0f, 0.0f, 1.0f});
        pointer = &stage.world.CreateObject("TargetPointer", &stage.unit->transform());
        pointer->SetActive(false);
        view = &stage.unit->AddComponent<W::VYR_HeroTargetInRange_View>();
        // Assigned after the view was added to an active unit, which is early enough because no
        // target is set before SetUp ends.
        view->_targetPointer = pointer;
        enemy = MakeUnit("Enemy", {6.0f, 0.0f, 4.0f}, glm::vec3(3.0f, 1.0f, 3.0f));
    }
    // The reference is a child object whose local scale gives the ring's size for this unit.
    // Passing nullopt leaves the child out, for the case of a target without one.
    VYR_Hero_Actor* MakeUnit(const char* name, glm::vec3 at, std::optional<glm::vec3> ring) {
        platform::GameObject& o = stage.world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& model = o.AddComponent<VYR_Hero_Actor>();
        model.SetMaxHitPoint(100);
        model.SetHitPoint(100);
        if (ring)
            stage.world.CreateObject(W::kTargetPointerReference, &o.transform())
                .transform()
                .SetLocalScale(*ring);
        return &model;
    }
    void ExpectBackUnderTheHero() const {
        EXPECT_EQ(pointer->transform().Parent(), &stage.unit->transform());
        // World positions, so the ring must lie exactly at the hero's place again and not at an
        // offset kept from the last target.
        EXPECT_EQ(pointer->transform().Position(), stage.unit->transform().Position());
        EXPECT_FALSE(pointer->ActiveSelf());
    }

    vyr_test::PanelStage stage;
    platform::GameObject* pointer = nullptr;
    W::VYR_HeroTargetInRange_View* view = nullptr;
    VYR_Hero_Actor* enemy = nullptr;
};

}  // namespace

TEST_F(TargetPointer, LiesUnderTheTargetSizedByItsReference) {
    // Lifted to 0.1 while hero and enemy stand at 0, so the check below can tell the ring's own
    // height from the target's.
    pointer->transform().SetPosition({1.0f, 0.1f, 1.0f});
    stage.hero->SetTargetInRange(enemy);
    EXPECT_EQ(pointer->transform().Parent(), &enemy->transform());
    EXPECT_TRUE(pointer->ActiveSelf());
    const glm::vec3 at = pointer->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 6.0f);
    EXPECT_FLOAT_EQ(at.y, 0.1f) << "keeps its own height";
    EXPECT_FLOAT_EQ(at.z, 4.0f);
    // The scale of the enemy's reference child, taken over as it is while the ring is parented to
    // the enemy.
    EXPECT_EQ(pointer->transform().LocalScale(), glm::vec3(3.0f, 1.0f, 3.0f));
    ASSERT_NE(view->_targetPointerSize.Get(), nullptr);
    EXPECT_EQ(view->_targetPointerSize->Name(), W::kTargetPointerReference);
}

TEST_F(TargetPointer, EachTargetSizesItsOwnRing) {
    VYR_Hero_Actor* small = MakeUnit("Small", {2.0f, 0.0f, 8.0f}, glm::vec3(1.5f, 1.0f, 1.5f));
    stage.hero->SetTargetInRange(enemy);
    // Goes straight from one target to the other with no null between, so the size must be read
    // anew: 1.5, not the 3 of the first.
    stage.hero->SetTargetInRange(small);
    EXPECT_EQ(pointer->transform().Parent(), &small->transform());
    EXPECT_EQ(pointer->transform().LocalScale(), glm::vec3(1.5f, 1.0f, 1.5f));
}

TEST_F(TargetPointer, LosingTheTargetReturnsItUnderTheHeroHidden) {
    stage.hero->SetTargetInRange(enemy);
    stage.hero->SetTargetInRange(nullptr);
    ExpectBackUnderTheHero();
    // The size reference belongs to the former target and is dropped with it, so it does not
    // outlive the targeting.
    EXPECT_EQ(view->_targetPointerSize.Get(), nullptr);
}

TEST_F(TargetPointer, ATargetThatDiesCountsAsLost) {
    stage.hero->SetTargetInRange(enemy);
    // The hero's target is not cleared by the test; the ring has to come back through the target's
    // death alone. It must do so before the Destroy below, since destroying an object takes its
    // children with it.
    enemy->SetHitPoint(0);
    ExpectBackUnderTheHero();
    stage.world.Destroy(enemy->gameObject());  // a reclaimed minion does not take the ring along
    stage.Step();
    EXPECT_NE(view->_targetPointer.Get(), nullptr);
}

TEST_F(TargetPointer, ATargetWithoutAReferenceIsAContentError) {
    VYR_Hero_Actor* bare = MakeUnit("Bare", {3.0f, 0.0f, 3.0f}, std::nullopt);
    // The capture has to exist before the target is set, as the message is logged during that
    // call.
    platform::LogCapture log;
    stage.hero->SetTargetInRange(bare);
    EXPECT_TRUE(log.Contains("\"Bare\" has no TargetPointerReference"));
    EXPECT_TRUE(pointer->ActiveSelf()) << "still shown, at its last size";
}

// Uses the views as AddHeroViews builds them, not a hand-made pointer, and so covers the sprite
// that is actually drawn.
TEST(TargetRing, TheDrawnRingTakesEachTargetsSize) {
    vyr_test::PanelStage s;
    VYR::Hud::AddHeroViews(*s.unit, true, {1.0f, 0.85f, 0.25f, 1.0f});
    const platform::Transform* ring = s.unit->transform().Find("TargetPointer");
    ASSERT_NE(ring, nullptr);
    const auto* sprite = ring->Find("Ring")->gameObject().GetComponent<platform::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // Two sizes in a row on the same ring, so that a size taken only from the first target would
    // fail at 4.2.
    for (float diameter : {1.5f, 4.2f}) {
        platform::GameObject& o = s.world.CreateObject("Target");
        auto& target = o.AddComponent<VYR_Hero_Actor>();
        target.SetMaxHitPoint(10);
        target.SetHitPoint(10);
        s.world.CreateObject(W::kTargetPointerReference, &o.transform())
            .transform()
            .SetLocalScale({diameter, 1.0f, diameter});
        s.hero->SetTargetInRange(&target);
        // The sprite is checked after a frame, unlike the pointer's scale in the tests above. Its
        // x and y both equal the diameter, which the reference holds in x and z because the ring
        // lies flat on the ground.
        s.Step();
        EXPECT_FLOAT_EQ(sprite->size.x, diameter);
        EXPECT_FLOAT_EQ(sprite->size.y, diameter);
    }
}
