/*
 * Builds one canvas with a frame-rate text and a battery drawn from nested boxes, then hands these
 * widgets to the two components that use them. The widgets come first because the components hold
 * references to them. The canvas is looked up by name, which makes a repeated call do nothing.
 */
#include "content/frontend/utilities_hud.h"

#include "content/frontend/frontend_widgets.h"
#include "frontend/utilities/VYR_BatteryLevel.h"
#include "frontend/utilities/VYR_FramePerSecond_Counter.h"
#include "platform/scenes/scene_manager.h"

namespace VYR::Content {

namespace ui = platform::ui;
using namespace FrontendUi;

void BuildUtilitiesHud(platform::World& world, int sortingOrder) {
    // The kept canvas is still there after a scene load, so a later call returns here and its
    // sortingOrder has no effect.
    if (world.Find(kUtilitiesHud)) return;
    platform::GameObject& root = ScreenCanvas(world, kUtilitiesHud, sortingOrder).gameObject();
    platform::SceneManager::KeepAcrossLoads(root);

    // Right of the HUD's top bar (440 wide, centred) and left of the minimap's corner: the one
    // stretch of the top edge no panel uses.
    ui::Text& fps =
        PlainText(world, "FramesPerSecond", root, Place{{0.5f, 1}, {0, 1}, {228, -14}, {80, 24}},
                  16, ui::TextAnchor::MiddleLeft);
    fps.SetColor(kFaintText);
    root.AddComponent<Frontend::VYR_FramePerSecond_Counter>().display_Text =
        platform::Ref<ui::Text>(&fps);

    // The counter starts at 228 and is 80 wide, so it ends at 308, 4 units before the battery.
    // Both are centred 26 below the top edge (14 + 12 and 18 + 8).
    platform::GameObject& batteryObject =
        Box(world, "Battery", root, Place{{0.5f, 1}, {0, 1}, {312, -18}, {40, 16}}).gameObject();
    batteryObject.SetActive(false);  // wakes once its parts are set
    Panel(*batteryObject.GetComponent<ui::RectTransform>(), {1, 1, 1, 0.35f});
    ui::RectTransform& fillRect =
        Box(world, "Fill", batteryObject, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {36, 12}});
    ui::Image& fill = Panel(fillRect, {1, 1, 1, 1});
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillOrigin(0);
    ui::RectTransform& chargeRect =
        Box(world, "Charging", batteryObject, Place{{1, 0.5f}, {0, 0.5f}, {6, 0}, {14, 14}});
    ui::Image& charge = Panel(chargeRect, kAccent, false, "triangle");
    // Added while the object is inactive, so both image references are in place before
    // SetActive(true) below.
    auto& battery = batteryObject.AddComponent<Frontend::VYR_BatteryLevel>();
    battery._batteryFillImage = platform::Ref<ui::Image>(&fill);
    battery._batteryChargeImage = platform::Ref<ui::Image>(&charge);
    batteryObject.SetActive(true);
}

}  // namespace VYR::Content
