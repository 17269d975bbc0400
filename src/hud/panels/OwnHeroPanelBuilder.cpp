// The player's own hero panel, in the lower-left corner under the joystick's ring.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/texts/HudTexts.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
constexpr glm::vec2 kPanel{270.0f, 92.0f};
// With the 10 units of offset given below, the portrait leaves 10 free at the bottom too: 10 + 72
// + 10 = 92, the panel's height.
constexpr float kPortrait = 72.0f;
constexpr float kBarsLeft = 90.0f;
constexpr float kBarsWidth = 170.0f;

// The text gets the same left edge, width and height as the health and mana bars, so with the
// bar's own `top` it is centred on it.
ui::Text& BarNumbers(const BuildContext& c, platform::GameObject& panel, const char* name,
                     float top) {
    return Label(c.world, name, panel, {kBarsLeft, top}, {kBarsWidth, 18}, 13,
                 ui::TextAnchor::MiddleCenter);
}
}  // namespace

void BuildOwnHeroPanel(const BuildContext& c, HudPanelsObjects& out) {
    // Anchor and pivot are both the lower-left corner, so the offset of 8 counts up from the
    // screen's bottom. The parts inside are still placed from the panel's upper-left corner, y
    // down.
    ui::RectTransform& frame =
        Place(c.world, "OwnHeroPanel", c.root, {0, 0}, {0, 0}, {8.0f, 8.0f}, kPanel);
    platform::GameObject& panel = frame.gameObject();
    Backdrop(panel);
    auto& view = panel.AddComponent<OwnHeroPanelView>();
    view.loadingData = c.loadingData;
    const PortraitTile portrait = Portrait(c.world, panel, {10, 10}, kPortrait);
    view.portrait = platform::Ref<ui::Image>(portrait.image);
    view.portraitInitial = platform::Ref<ui::Text>(portrait.initial);
    view.name =
        platform::Ref<ui::Text>(&Label(c.world, "Name", panel, {kBarsLeft, 4}, {100, 20}, 16));
    // Starts where the name's 100 units end and closes at 190 + 70 = 260, flush with the bars'
    // right edge at 90 + 170.
    ui::Text& level = Label(c.world, "Level", panel, {kBarsLeft + 100, 4}, {70, 20}, 14,
                            ui::TextAnchor::MiddleRight, kCaptionColour);
    // The level is a localized text with an argument, so the view holds the LocalizedText and not
    // the plain Text; "1" is the argument it starts with.
    view.level =
        platform::Ref<ui::LocalizedText>(&LocalizeHud(level.gameObject(), "LevelNumber", {"1"}));
    view.healthFill = platform::Ref<ui::Image>(
        &Bar(c.world, "Health", panel, {kBarsLeft, 27}, {kBarsWidth, 18}, kHealthColour));
    // Created after its bar, as a later sibling, so the numbers are drawn over the fill. The mana
    // pair below keeps the same order.
    view.healthText = platform::Ref<ui::Text>(&BarNumbers(c, panel, "HealthText", 27));
    view.manaFill = platform::Ref<ui::Image>(
        &Bar(c.world, "Mana", panel, {kBarsLeft, 49}, {kBarsWidth, 18}, kManaColour));
    view.manaText = platform::Ref<ui::Text>(&BarNumbers(c, panel, "ManaText", 49));
    view.experienceFill = platform::Ref<ui::Image>(
        &Bar(c.world, "Experience", panel, {kBarsLeft, 72}, {kBarsWidth, 8}, kExperienceColour));
    out.ownHero = platform::Ref<OwnHeroPanelView>(&view);
}

}  // namespace VYR::Hud::Panels
