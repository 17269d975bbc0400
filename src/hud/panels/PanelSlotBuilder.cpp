// The middle slot of the on-demand panels: each stretched over it, all hidden at first.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "platform/ui/ui_factory.h"

namespace VYR::Hud::Panels {

// Makes the shared shell of a middle panel under the slot: stretched over it, a dark backdrop, the
// title top left. The returned object is the parent for what the calling builder adds.
platform::GameObject& SlotPanel(const BuildContext& c, platform::GameObject& slot, const char* name,
                                const char* titleKey) {
    platform::ui::RectTransform& frame = platform::ui::CreateUiObject(c.world, name, slot);
    platform::ui::StretchToParent(frame);
    Backdrop(frame.gameObject(), {0.02f, 0.03f, 0.05f, 0.9f});
    HudLabel(c.world, "Title", frame.gameObject(), {16, 6}, {400, 26}, 20, titleKey,
             platform::ui::TextAnchor::MiddleLeft, kTextColour);
    return frame.gameObject();
}

void BuildPanelSlot(const BuildContext& c, HudPanelsObjects& out) {
    platform::ui::RectTransform& slot =
        PlaceTopLeft(c.world, "PanelSlot", c.root, {280, 146}, {660, 290});
    BuildScoreboard(c, slot.gameObject(), out);
    BuildHeroStats(c, slot.gameObject(), out);
    BuildKeyHelp(c, slot.gameObject(), out);
    // Hiding comes after the builders, because the loop reaches just the panels that exist by now;
    // one built later would start visible. The slot itself stays active, so activating a single
    // panel is enough to show it.
    for (platform::Transform* panel : slot.transform().Children())
        panel->gameObject().SetActive(false);
}

}  // namespace VYR::Hud::Panels
