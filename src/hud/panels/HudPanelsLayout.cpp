/*
 * Creates the HUD canvas and runs the panel builders on it in a fixed order, collecting what they
 * make in one HudPanelsObjects. The canvas stays inactive while the builders work and is activated
 * at the end.
 */
#include "hud/panels/HudPanelsLayout.h"

#include "hud/panels/PanelBuilders.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud {

// A clock that no longer exists gives null and is skipped. The method is const because it changes
// the clocks, not the list of references.
void HudPanelsObjects::StopClocks(double seconds) const {
    for (const auto& clock : clocks)
        if (MatchClockView* c = clock.Get()) c->Stop(seconds);
}

HudPanelsObjects BuildHudPanels(platform::World& world, std::shared_ptr<SO_LoadingData> loadingData,
                                std::shared_ptr<VYR_DeathEvent> deathEvent, int sortingOrder) {
    namespace ui = platform::ui;
    ui::Canvas& canvas =
        ui::CreateCanvas(world, kHudPanelsCanvas, ui::RenderMode::ScreenSpaceOverlay, sortingOrder);
    canvas.SetScaleMode(ui::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution({1280.0f, 720.0f});
    // A match of 1 scales by height alone: a 1080-high screen gives 1080 / 720 = 1.5 whatever its
    // width.
    canvas.SetMatchWidthOrHeight(1.0f);
    // Built inactive, so every view wakes once its fields are set.
    canvas.gameObject().SetActive(false);
    HudPanelsObjects out;
    out.canvas = platform::Ref<ui::Canvas>(&canvas);
    // Both shared pointers are moved from here on, so later steps must take them from `context`,
    // not from the parameters.
    const Panels::BuildContext context{world, canvas.gameObject(), std::move(loadingData),
                                       std::move(deathEvent)};
    Panels::BuildTopBar(context, out);
    Panels::BuildAllyThumbnails(context, out);
    Panels::BuildOwnHeroPanel(context, out);
    Panels::BuildDeathRecap(context, out);
    Panels::BuildPanelSlot(context, out);
    // Last, so the buttons are drawn over everything and a press always reaches them.
    Panels::BuildHudButtons(context, out);
    canvas.gameObject().SetActive(true);
    return out;
}

}  // namespace VYR::Hud
