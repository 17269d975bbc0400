// A panel's health bar: its fill follows the hit points, and every change shows a floating
// number: the negative number for damage and 0 with the damage template, "+" for heals (the
// requested amount when a heal passes the maximum). The numbers come from the HUD's pool: they
// rise and fade for about a second and go back, so a steady fight makes no new ones.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hud/worldui/ActorWorldUIViews.h"
#include "hud/worldui/FloatingNumberPool.h"
#include "hud/worldui/HealthBarViews.h"
#include "hud/worldui/VYR_Abs_HealthBar_View.h"
#include "hud/worldui/WorldPanelsTestSupport.h"
#include "platform/ui/rect_transform.h"
#include "support/case_names.h"

using VYR::Hud::FloatingNumber;
using VYR::Hud::FloatingNumberPool;
using VYR::Views::WorldUI::VYR_HeroHealthBar_View;

namespace {

class HealthBar : public ::testing::Test {
  protected:
    void SetUp() override {
        VYR::Hud::PanelLook look;
        look.damageColor = {1.0f, 0.2f, 0.2f, 1.0f};
        look.healColor = {0.2f, 1.0f, 0.3f, 1.0f};
        panel = vyr_test::HeroPanelOn(*stage.unit, *stage.hero, look);
        pool = FloatingNumberPool::Of(stage.world);
        ASSERT_NE(pool, nullptr);
    }
    /// The numbers in flight on the panel, oldest first.
    std::vector<const platform::ui::Text*> Numbers() const {
        std::vector<const platform::ui::Text*> out;
        for (const platform::Transform* child : panel.content->transform().Children())
            if (child->gameObject().ActiveSelf() &&
                child->gameObject().GetComponent<FloatingNumber>())
                out.push_back(child->gameObject().GetComponent<platform::ui::Text>());
        return out;
    }

    vyr_test::PanelStage stage;
    VYR::Hud::UnitPanel panel;
    FloatingNumberPool* pool = nullptr;
};

struct NumberCase {
    std::string name;
    std::int32_t before;  ///< hit points before the change (of 100)
    std::int32_t set;     ///< hit points asked for
    std::string shown;
    bool heal;  ///< shown with the heal template (else the damage one)
    float fill;
};
using vyr_test::PrintTo;

class HealthChange : public HealthBar, public ::testing::WithParamInterface<NumberCase> {};

}  // namespace

TEST_P(HealthChange, ShowsTheChangeAsAFloatingNumberAndFillsTheBar) {
    const NumberCase& c = GetParam();
    stage.hero->SetHitPoint(c.before);
    stage.Step(90);  // the number of that set is gone
    ASSERT_TRUE(Numbers().empty());
    stage.hero->SetHitPoint(c.set);
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->GetText(), c.shown);
    const platform::ui::Text& from = c.heal ? *panel.healTemplate : *panel.damageTemplate;
    EXPECT_EQ(numbers[0]->Color(), from.Color());
    EXPECT_EQ(numbers[0]->FontSize(), from.FontSize());
    EXPECT_EQ(numbers[0]->rectTransform()->AnchoredPosition(),
              from.rectTransform()->AnchoredPosition())
        << "at the template's place";
    EXPECT_FLOAT_EQ(panel.health->FillAmount(), c.fill);
}

INSTANTIATE_TEST_SUITE_P(Changes, HealthChange,
                         ::testing::Values(NumberCase{"Damage", 100, 65, "-35", false, 0.65f},
                                           NumberCase{"Heal", 50, 62, "+12", true, 0.62f},
                                           NumberCase{"NoChange", 40, 40, "0", false, 0.4f},
                                           NumberCase{"HealPastTheMaximum", 90, 112, "+22", true,
                                                      1.0f},
                                           NumberCase{"Death", 30, 0, "-30", false, 0.0f}),
                         vyr_test::CaseName<NumberCase>);

TEST_F(HealthBar, ANumberRisesAndFadesForAboutASecondThenGoesBackToThePool) {
    stage.hero->SetHitPoint(80);
    ASSERT_EQ(Numbers().size(), 1u);
    const platform::ui::Text* number = Numbers()[0];
    const float startY = number->rectTransform()->AnchoredPosition().y;
    stage.Step(45);
    EXPECT_GT(number->rectTransform()->AnchoredPosition().y, startY + 10.0f) << "risen";
    EXPECT_LT(number->Color().a, 0.9f) << "fading";
    EXPECT_GT(number->Color().a, 0.1f);
    stage.Step(20);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(pool->Idle(), pool->Created());
}

TEST_F(HealthBar, ASteadyFightTakesEveryNumberFromThePool) {
    // A hit every quarter second and a heal every second, for twenty seconds: after the first
    // second the pool holds as many numbers as are ever in flight at once.
    std::size_t afterWarmUp = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        if (frame % 15 == 0) stage.hero->SetHitPoint(stage.hero->HitPoint() - 3);
        if (frame % 60 == 30) stage.hero->SetHitPoint(stage.hero->HitPoint() + 10);
        stage.Step();
        if (frame == 120) afterWarmUp = pool->Created();
    }
    EXPECT_GT(afterWarmUp, 0u);
    EXPECT_EQ(pool->Created(), afterWarmUp) << "no new number objects in a steady fight";
}

TEST_F(HealthBar, NumbersOfADestroyedPanelAreReplacedNotReused) {
    stage.hero->SetHitPoint(90);
    stage.world.Destroy(*stage.unit);  // the panel goes with it, its number in flight too
    stage.Step(2);
    // The pool makes a new number for the next panel instead of handing out the lost one.
    const std::size_t made = pool->Created();
    platform::GameObject& next = stage.world.CreateObject("Next");
    auto& hero = next.AddComponent<VYR::Actor::Hero::VYR_Hero_Actor>();
    hero.SetMaxHitPoint(50);
    hero.SetHitPoint(50);
    vyr_test::HeroPanelOn(next, hero);
    hero.SetHitPoint(40);
    EXPECT_EQ(pool->Created(), made + 1);
}

TEST(HealthBarTemplates, WithoutBothTemplatesThereAreNoNumbersButTheBarStillFills) {
    vyr_test::PanelStage stage;
    const VYR::Hud::UnitPanel panel = vyr_test::HeroPanelOn(*stage.unit, *stage.hero, {}, false);
    panel.panel->GetComponent<VYR_HeroHealthBar_View>()->_regenerationDisplayText = nullptr;
    VYR::Hud::ActivatePanel(panel);
    stage.hero->SetHitPoint(70);
    stage.hero->SetHitPoint(75);
    EXPECT_EQ(FloatingNumberPool::Of(stage.world)->Created(), 0u);
    EXPECT_FLOAT_EQ(panel.health->FillAmount(), 0.75f);
}

TEST(FloatingNumberTextFormat, NegativeForDamagePlusForHealsZeroPlain) {
    EXPECT_EQ(VYR::Hud::FloatingNumberText(-35), "-35");
    EXPECT_EQ(VYR::Hud::FloatingNumberText(12), "+12");
    EXPECT_EQ(VYR::Hud::FloatingNumberText(0), "0");
    EXPECT_EQ(VYR::Hud::FloatingNumberText(std::numeric_limits<std::int32_t>::min()),
              "-2147483648");
    EXPECT_EQ(VYR::Hud::FloatingNumberText(std::numeric_limits<std::int32_t>::max()),
              "+2147483647");
}
