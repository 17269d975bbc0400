// The slide-in panels: each button's name holds its state; a press plays the panel's state and
// flips the name (the camera button's caption too); another name does nothing.
#include <gtest/gtest.h>

#include "frontend/utilities/PlayerSceneButtonControls.h"
#include "platform/animation/animator.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "support/case_names.h"

using VYR::Frontend::PlayerSceneButtonControls;

namespace {

// Presses named buttons and checks which Animator state is played and what the button is called
// afterwards. The button object's name is the only memory of whether a panel is in or out, so
// pressing the same object again runs the opposite case. SetUp gives every panel an Animator and
// keeps it under a short name, by which each case finds the panel it expects to move.
struct SlideCase {
    const char* name;
    const char* button;
    const char* panel;
    const char* state;
    const char* renamed;
};
using vyr_test::PrintTo;

class SlidePanels : public ::testing::TestWithParam<SlideCase> {
  protected:
    platform::World world;
    PlayerSceneButtonControls& controls =
        world.CreateObject("controls").AddComponent<PlayerSceneButtonControls>();
    std::map<std::string, platform::Animator*> panels;

    void SetUp() override {
        // Each short name is tied to the field it fills through a pointer to member. Only the
        // first entry spells out std::pair; the others take their type from it, so all five fields
        // must have the same type.
        for (auto [name, field] :
             {std::pair{"camera", &PlayerSceneButtonControls::CameraControlPanel},
              {"shop", &PlayerSceneButtonControls::ShopPanel},
              {"chat", &PlayerSceneButtonControls::ChatPanel},
              {"stats", &PlayerSceneButtonControls::StatsPanel},
              {"minimap", &PlayerSceneButtonControls::MinimapIIPanel}}) {
            panels[name] = &world.CreateObject(name).AddComponent<platform::Animator>();
            controls.*field = panels[name];
        }
    }
};

TEST_P(SlidePanels, APressPlaysThePanelAndFlipsTheName) {
    auto& button = world.CreateObject(GetParam().button);
    controls.Press(button);
    EXPECT_EQ(panels[GetParam().panel]->CurrentStateName(), GetParam().state);
    EXPECT_EQ(button.Name(), GetParam().renamed);
}

// The camera plays the state its name holds: CameraSettingButtonDown plays Down. The other four
// play the opposite one: ShopDown plays Up and ChatRight plays Left. All are then renamed to the
// opposite word, so each pair of cases leads back to its start.
INSTANTIATE_TEST_SUITE_P(
    Panels, SlidePanels,
    ::testing::Values(
        SlideCase{"camera_down", "CameraSettingButtonDown", "camera", "Down",
                  "CameraSettingButtonUp"},
        SlideCase{"camera_up", "CameraSettingButtonUp", "camera", "Up", "CameraSettingButtonDown"},
        SlideCase{"shop_down", "ShopDown", "shop", "Up", "ShopUp"},
        SlideCase{"shop_up", "ShopUp", "shop", "Down", "ShopDown"},
        SlideCase{"chat_right", "ChatRight", "chat", "Left", "ChatLeft"},
        SlideCase{"chat_left", "ChatLeft", "chat", "Right", "ChatRight"},
        SlideCase{"stats_up", "StatsUp", "stats", "Down", "StatsDown"},
        SlideCase{"stats_down", "StatsDown", "stats", "Up", "StatsUp"},
        SlideCase{"minimap_right", "MiniMapIIRight", "minimap", "Left", "MiniMapIILeft"},
        SlideCase{"minimap_left", "MiniMapIILeft", "minimap", "Right", "MiniMapIIRight"}),
    vyr_test::CaseName<SlideCase>);

// GetParam has no value in a TEST_F, so this test uses fixed names.
TEST_F(SlidePanels, TheCameraButtonsCaptionFollowsAndOtherNamesDoNothing) {
    auto& button = world.CreateObject("CameraSettingButtonDown");
    auto& caption = world.CreateObject("caption");
    // Press has to find the caption's text beneath the button, so the caption must be its child.
    caption.transform().SetParent(&button.transform());
    auto& text = caption.AddComponent<platform::ui::Text>();
    controls.Press(button);
    EXPECT_EQ(text.GetText(), "<");
    // The first press renamed the object to its Up form, so this second one takes the other
    // direction and turns the caption back.
    controls.Press(button);
    EXPECT_EQ(text.GetText(), ">");
    auto& other = world.CreateObject("Somewhere");
    controls.Press(other);
    EXPECT_EQ(other.Name(), "Somewhere");
    // An empty state name shows that the shop's Animator has played nothing so far.
    EXPECT_EQ(panels["shop"]->CurrentStateName(), "");
    // OpenShop takes no button and finds it in the world by name, so an object called ShopDown
    // must exist first.
    world.CreateObject("ShopDown");
    controls.OpenShop();
    EXPECT_EQ(panels["shop"]->CurrentStateName(), "Up");
    EXPECT_TRUE(world.Find("ShopUp"));
}

}  // namespace
