/*
 * Drives the sliding panels from one table: the pressed button's name picks a row, which gives the
 * animator state to play and the button's next name. The name is the only record of which way a
 * panel goes next, so code that renames a button changes what its next press does. OpenShop makes
 * the same change without a press.
 */
#include "frontend/utilities/PlayerSceneButtonControls.h"

#include <array>

#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace VYR::Frontend {

namespace {

struct Slide {
    const char* name;
    // A pointer to member, so the constant table can name a panel that is looked up on the actual
    // component at each press.
    platform::Ref<platform::Animator> PlayerSceneButtonControls::*panel;
    const char* state;
    const char* renamed;
    const char* caption;  ///< the first child's new text, or null
};

using P = PlayerSceneButtonControls;
// Rows come in pairs, each renaming the button to the other's name; a row without its partner
// would leave the button stuck after one press.
constexpr std::array<Slide, 10> kSlides{{
    {"CameraSettingButtonDown", &P::CameraControlPanel, "Down", "CameraSettingButtonUp", "<"},
    {"CameraSettingButtonUp", &P::CameraControlPanel, "Up", "CameraSettingButtonDown", ">"},
    {"ShopDown", &P::ShopPanel, "Up", "ShopUp", nullptr},
    {"ShopUp", &P::ShopPanel, "Down", "ShopDown", nullptr},
    {"ChatRight", &P::ChatPanel, "Left", "ChatLeft", nullptr},
    {"ChatLeft", &P::ChatPanel, "Right", "ChatRight", nullptr},
    {"StatsUp", &P::StatsPanel, "Down", "StatsDown", nullptr},
    {"StatsDown", &P::StatsPanel, "Up", "StatsUp", nullptr},
    {"MiniMapIIRight", &P::MinimapIIPanel, "Left", "MiniMapIILeft", nullptr},
    {"MiniMapIILeft", &P::MinimapIIPanel, "Right", "MiniMapIIRight", nullptr},
}};

}  // namespace

void PlayerSceneButtonControls::ButtonPressed() {
    const auto* events = world().GetService<platform::ui::EventSystem>();
    if (platform::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr)
        Press(*selected);
}

void PlayerSceneButtonControls::Press(platform::GameObject& button) {
    for (const Slide& slide : kSlides) {
        if (button.Name() != slide.name) continue;
        if (platform::Animator* a = (this->*slide.panel).Get()) a->Play(slide.state);
        // The name flips even when the panel has no animator.
        button.SetName(slide.renamed);
        if (slide.caption && !button.transform().Children().empty())
            if (auto* text = button.transform()
                                 .Children()
                                 .front()
                                 ->gameObject()
                                 .GetComponent<platform::ui::Text>())
                text->SetText(slide.caption);
        // Stopping here is essential: a pressed "ShopDown" is now called "ShopUp", so going on
        // would match the next row and flip it straight back.
        return;
    }
}

void PlayerSceneButtonControls::OpenShop() {
    if (platform::Animator* a = ShopPanel.Get()) a->Play("Up");
    // With the name changed, the button's next press plays "Down". On a repeated call no
    // "ShopDown" is found, and only the animation is played again.
    if (platform::GameObject* shop = world().Find("ShopDown")) shop->SetName("ShopUp");
}

}  // namespace VYR::Frontend
