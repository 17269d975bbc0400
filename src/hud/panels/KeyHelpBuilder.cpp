// The key help behind the "?" button: every key of the match, one line each.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/panels/openers/KeyHelpOpener.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

void BuildKeyHelp(const BuildContext& c, platform::GameObject& slot, HudPanelsObjects& out) {
    platform::GameObject& panel = SlotPanel(c, slot, "KeyHelp", "KeysTitle");
    // Each string is both the object's name and its string-table key.
    const char* lines[] = {"HelpMove",       "HelpAbilities", "HelpAttack",
                           "HelpScoreboard", "HelpMonster",   "HelpDebugQuit"};
    // Rows are 38 apart and 34 high; the sixth starts at 42 + 5 * 38 = 232 and ends at 266. More
    // lines would soon outgrow the 290-high slot.
    for (std::size_t i = 0; i < std::size(lines); ++i)
        HudLabel(c.world, lines[i], panel, {16.0f, 42.0f + i * 38.0f}, {628, 34}, 15, lines[i],
                 ui::TextAnchor::MiddleLeft, kTextColour);
    auto& opener = c.root.AddComponent<KeyHelpOpener>();
    opener._content = platform::Ref<platform::GameObject>(&panel);
    opener.SetListenedChannel(out.channels.help);
    // Kept as the base type, which is what BuildHudButtons needs to wire the "?" button.
    out.help = platform::Ref<VYR_Abs_OpenUI_Controller>(&opener);
}

}  // namespace VYR::Hud::Panels
