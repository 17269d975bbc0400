// The floating panel of a unit: it joins the "HealthBarCanvas" (drawn below the rest of the
// HUD), stands at the main camera's screen point above its unit after every frame, hides while
// the unit is dead or untargettable (and comes back at the respawn only if targettable), is not
// drawn while its unit is off the screen, and goes when its unit is destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/VYR_Abs_ActorWorldUI_View.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"

using VYR::Actor::Hero::VYR_Hero_Actor;

namespace {

// Checks a unit's floating panel on a small stage with one unit, its hero model and a camera. The
// fixture builds the panel once per test; the tests then move, kill or destroy the unit and
// compare the panel with the camera's own projection. Position and on-screen tests step the stage
// first, while the visibility cases read the content's flag right after each change. Two switches
// are told apart throughout: content follows the unit's life and targettability, sight whether it
// is on the screen.
class HeroPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        VYR::Hud::PanelLook look;
        // Must equal the height in ScreenPointAbove, or the expected points no longer match the
        // panel's.
        look.offset = 2.5f;
        panel = vyr_test::HeroPanelOn(*stage.unit, *stage.hero, look);
    }
    glm::vec3 PanelPoint() const {
        return panel.panel->GetComponent<platform::ui::RectTransform>()->Position();
    }
    // The height is added in world units before projecting, so its size in pixels depends on the
    // distance to the camera.
    glm::vec3 ScreenPointAbove(glm::vec3 ground) const {
        return stage.camera->WorldToScreenPoint(ground + glm::vec3(0.0f, 2.5f, 0.0f));
    }

    // Declared before panel so that it is destroyed after it: the panel's pointers lead to objects
    // in the stage's world.
    vyr_test::PanelStage stage;
    VYR::Hud::UnitPanel panel;
};

}  // namespace

TEST_F(HeroPanel, JoinsTheHealthBarCanvasBelowTheRestOfTheHud) {
    const platform::Transform* parent = panel.panel->transform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->gameObject().CompareTag(VYR::Hud::kHealthBarCanvasTag));
    EXPECT_EQ(panel.panel->transform().LocalScale(), glm::vec3(1.0f));
    const auto* canvas = parent->gameObject().GetComponent<platform::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->IsOverlay());
    EXPECT_LT(canvas->SortingOrder(), 0) << "the match HUD's canvases are at 0 and above";
}

TEST_F(HeroPanel, StandsAtTheScreenPointAboveItsUnitAfterEveryFrame) {
    stage.Step();
    EXPECT_NEAR(PanelPoint().x, ScreenPointAbove({0, 0, 0}).x, 0.5f);
    EXPECT_NEAR(PanelPoint().y, ScreenPointAbove({0, 0, 0}).y, 0.5f);
    stage.unit->transform().SetPosition({3.0f, 0.0f, 2.0f});
    stage.Step();
    EXPECT_NEAR(PanelPoint().x, ScreenPointAbove({3, 0, 2}).x, 0.5f);
    EXPECT_NEAR(PanelPoint().y, ScreenPointAbove({3, 0, 2}).y, 0.5f);
    // Screen y grows upwards here, so the larger value is the higher one.
    EXPECT_GT(PanelPoint().y, stage.camera->WorldToScreenPoint({3, 0, 2}).y) << "above the unit";
}

TEST_F(HeroPanel, ADeadUnitsPanelStaysWhereItWas) {
    stage.Step();
    const glm::vec3 before = PanelPoint();
    stage.hero->SetHitPoint(0);
    // Moved only after the death, so a panel that still followed would show a changed x.
    stage.unit->transform().SetPosition({4.0f, 0.0f, 0.0f});
    stage.Step();
    EXPECT_NEAR(PanelPoint().x, before.x, 0.01f);
}

TEST_F(HeroPanel, WithoutAMainCameraThePanelStopsFollowing) {
    stage.Step();
    const glm::vec3 before = PanelPoint();
    // With its object inactive the camera no longer counts as the main one, and the panel keeps
    // its last place.
    stage.camera->gameObject().SetActive(false);
    stage.unit->transform().SetPosition({4.0f, 0.0f, 0.0f});
    stage.Step();
    EXPECT_NEAR(PanelPoint().x, before.x, 0.01f);
}

TEST_F(HeroPanel, IsNotDrawnWhileItsUnitIsOffTheScreen) {
    stage.Step();
    EXPECT_TRUE(panel.content->ActiveInHierarchy());
    stage.unit->transform().SetPosition({400.0f, 0.0f, 0.0f});  // far to the side
    stage.Step();
    // Sight is what goes off here; content keeps its own flag and is hidden only through the
    // hierarchy. That way coming back on the screen needs no fresh look at the unit's health.
    EXPECT_FALSE(panel.sight->ActiveSelf());
    EXPECT_FALSE(panel.content->ActiveInHierarchy());
    EXPECT_TRUE(panel.content->ActiveSelf()) << "still alive and targettable";
    // A point behind a perspective camera can still project to coordinates inside the screen, so
    // the x and y alone would not hide this panel.
    stage.unit->transform().SetPosition({0.0f, 0.0f, -40.0f});  // behind the camera
    stage.Step();
    EXPECT_FALSE(panel.sight->ActiveSelf());
    stage.unit->transform().SetPosition({0.0f, 0.0f, 0.0f});
    stage.Step();
    EXPECT_TRUE(panel.content->ActiveInHierarchy());
}

TEST_F(HeroPanel, GoesWithItsUnitWhenTheUnitIsDestroyed) {
    stage.Step();
    // A Ref reads as null once its object is destroyed, whereas the raw panel.panel would be left
    // dangling and could not be tested.
    const platform::Ref<platform::GameObject> panelObject(panel.panel);
    stage.world.Destroy(*stage.unit);
    stage.Step(2);
    EXPECT_EQ(panelObject.Get(), nullptr);
}

namespace {

/// A life of a unit, one change at a time, with whether its panel's content shows after each.
struct VisibilityCase {
    std::string name;
    std::vector<std::function<void(VYR_Hero_Actor&)>> changes;
    std::vector<bool> shown;
};

const auto kDie = [](VYR_Hero_Actor& h) { h.SetHitPoint(0); };
// Hit points rising from 0 count as the respawn; there is no separate call for it.
const auto kRespawn = [](VYR_Hero_Actor& h) { h.SetHitPoint(h.MaxHitPoint()); };
const auto kUntargettable = [](VYR_Hero_Actor& h) { h.SetIsTargettable(false); };
const auto kTargettable = [](VYR_Hero_Actor& h) { h.SetIsTargettable(true); };

using vyr_test::PrintTo;

// Inherits the fixture's SetUp, so each case starts with a fresh, living and targettable unit.
class PanelVisibility : public HeroPanel, public ::testing::WithParamInterface<VisibilityCase> {};

}  // namespace

TEST_P(PanelVisibility, ShowsWhileTheUnitIsAliveAndTargettable) {
    ASSERT_TRUE(panel.content->ActiveSelf());
    const VisibilityCase& c = GetParam();
    ASSERT_EQ(c.changes.size(), c.shown.size());
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
        c.changes[i](*stage.hero);
        // No Step comes before this check: the panel has to react inside the setter's own call.
        EXPECT_EQ(panel.content->ActiveSelf(), c.shown[i]) << "after change " << i;
    }
}

// In the last case the unit is hidden as untargettable, stays hidden through its death and through
// becoming targettable while dead, and shows only at the respawn, when both conditions hold:
// false, false, false, true.
INSTANTIATE_TEST_SUITE_P(
    Lives, PanelVisibility,
    ::testing::Values(
        VisibilityCase{
            "UntargettableWhileAliveHides", {kUntargettable, kTargettable}, {false, true}},
        VisibilityCase{"DeathHides", {kDie}, {false}},
        VisibilityCase{"RespawnShowsATargettableUnit", {kDie, kRespawn}, {false, true}},
        VisibilityCase{"RespawnKeepsAnUntargettableUnitHidden",
                       {kUntargettable, kDie, kRespawn},
                       {false, false, false}},
        VisibilityCase{"TargettableWhileDeadStaysHidden",
                       {kUntargettable, kDie, kTargettable, kRespawn},
                       {false, false, false, true}}),
    vyr_test::CaseName<VisibilityCase>);

// The flag is cleared before the panel exists, so no change is left to hear about: the panel must
// read the unit's state when it is made, and still follow later changes.
TEST(PanelStart, APanelMadeForAnUntargettableUnitStartsHidden) {
    vyr_test::PanelStage stage;
    stage.hero->SetIsTargettable(false);  // a tower behind another, the closed nexus
    const VYR::Hud::UnitPanel panel = vyr_test::HeroPanelOn(*stage.unit, *stage.hero);
    EXPECT_FALSE(panel.content->ActiveSelf());
    stage.hero->SetIsTargettable(true);
    EXPECT_TRUE(panel.content->ActiveSelf());
}
