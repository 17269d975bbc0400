// The selection screen's pickers write the choices the match loader reads from the loading data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/VYR_AllyHero_Spawning_Conroller.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

using VYR::SO_LoadingData;
using VYR::Frontend::VYR_AIAssignedLane_View;
using VYR::Frontend::VYR_AllyHero_Spawning_Conroller;

namespace {

// Builds a picker with all its parts connected. Members are initialised in declaration order, so
// `world` and `data` must stay above `picker`, whose initialiser calls Make() and uses both.
struct AllyPicker : ::testing::Test {
    platform::World world;
    std::shared_ptr<SO_LoadingData> data = std::make_shared<SO_LoadingData>();
    VYR_AllyHero_Spawning_Conroller& picker = Make();

    VYR_AllyHero_Spawning_Conroller& Make() {
        auto& o = world.CreateObject("ally picker");
        auto& icon = o.AddComponent<platform::ui::Image>();
        // Starts nearly transparent, so the alpha of 1 expected after a choice can only come from
        // addAlly.
        icon.SetColor({1, 1, 1, 0.3f});
        auto& text = world.CreateObject("ally text").AddComponent<platform::ui::Text>();
        auto& p = o.AddComponent<VYR_AllyHero_Spawning_Conroller>();
        p._loadingData = data;
        p._icon = &icon;
        p.allyText = &text;
        p.setTextForAlly = "Adae joins";
        return p;
    }
};

TEST_F(AllyPicker, ChoosingAppendsTheNameLightsTheIconAndShowsTheText) {
    picker.addAlly("Adae");
    picker.addAlly("Adae");  // a name chosen twice is placed twice
    EXPECT_EQ(data->allyHeroes, (std::vector<std::string>{"Adae", "Adae"}));
    EXPECT_FLOAT_EQ(picker._icon.Get()->Color().a, 1.0f);
    EXPECT_EQ(picker.allyText.Get()->GetText(), "Adae joins");
}

// The fixture keeps its own pointer to the loading data, so the test can still check that the
// detached object was left alone.
TEST_F(AllyPicker, WithoutLoadingDataOrParts) {
    picker._loadingData = nullptr;
    picker._icon = nullptr;
    picker.allyText = nullptr;
    picker.addAlly("Jelina");  // nothing to write to: no effect, no crash
    picker.SetJelinaInBot();
    EXPECT_TRUE(data->allyHeroes.empty());
    EXPECT_EQ(data->AIJelinaLane, AILane::Mid);
}

// One setter with the lanes expected for both heroes afterwards. std::function can hold a pointer
// to a member function and call it on the picker passed in.
struct LaneCase {
    const char* name;
    std::function<void(VYR_AllyHero_Spawning_Conroller&)> setter;
    AILane expectedAdae;
    AILane expectedJelina;
};
using vyr_test::PrintTo;

// Adds a parameter to the existing fixture, so every lane case starts from a fresh picker and
// fresh data.
struct LanePicker : AllyPicker, ::testing::WithParamInterface<LaneCase> {};

TEST_P(LanePicker, StoresTheAIHerosLane) {
    // Both lanes start at Mid, a value that no setter in the list stores, so a setter that changes
    // the wrong hero or both is caught.
    data->AIAdaeLane = AILane::Mid;
    data->AIJelinaLane = AILane::Mid;
    GetParam().setter(picker);
    EXPECT_EQ(data->AIAdaeLane, GetParam().expectedAdae);
    EXPECT_EQ(data->AIJelinaLane, GetParam().expectedJelina);
}

using P = VYR_AllyHero_Spawning_Conroller;
// Each case moves one hero and expects the other to stay: AdaeTop must give Top for Adae and Mid
// for Jelina.
INSTANTIATE_TEST_SUITE_P(
    Setters, LanePicker,
    ::testing::Values(LaneCase{"AdaeTop", &P::SetAdaeInTop, AILane::Top, AILane::Mid},
                      LaneCase{"AdaeBot", &P::SetAdaeInBot, AILane::Bot, AILane::Mid},
                      LaneCase{"JelinaTop", &P::SetJelinaInTop, AILane::Mid, AILane::Top},
                      LaneCase{"JelinaBot", &P::SetJelinaInBot, AILane::Mid, AILane::Bot}),
    vyr_test::CaseName<LaneCase>);

// The view passes its picture name to the image when AssignLaneImage is called, so both fields
// have to be set first.
TEST(AIAssignedLaneView, ShowsTheLanePicture) {
    platform::World world;
    auto& o = world.CreateObject("lane view");
    auto& image = o.AddComponent<platform::ui::Image>();
    auto& view = o.AddComponent<VYR_AIAssignedLane_View>();
    view._lane = &image;
    view._laneImage = "lane_top";
    view.AssignLaneImage();
    EXPECT_EQ(image.Sprite(), "lane_top");
}

}  // namespace
