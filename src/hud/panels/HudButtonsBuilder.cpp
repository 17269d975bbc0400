// The buttons in the upper-left corner (score, stats, settings, "?"), the help line under them
// and the Tab key that shows the scoreboard while held.
#include "hud/panels/PanelBuilders.h"
#include "hud/panels/PanelParts.h"
#include "hud/panels/openers/PanelOpenerInputs.h"

namespace VYR::Hud::Panels {

namespace ui = platform::ui;

namespace {
// Ties a button to a panel by two things: the channel the panel's opener listens to, and the
// opener itself. Taking the base type lets one component serve every kind of panel.
void Toggle(platform::GameObject& button, const std::shared_ptr<VYR_EventSO>& channel,
            VYR_Abs_OpenUI_Controller* opener) {
    auto& toggle = button.AddComponent<PanelToggleButton>();
    toggle.channel = channel;
    toggle.opener = platform::Ref<VYR_Abs_OpenUI_Controller>(opener);
}
}  // namespace

void BuildHudButtons(const BuildContext& c, HudPanelsObjects& out) {
    ui::RectTransform& row = PlaceTopLeft(c.world, "HudButtons", c.root, {8, 8}, {240, 36});
    platform::GameObject& buttons = row.gameObject();
    const HudPanelChannels& ch = out.channels;
    // The openers are read from `out`, so the panels' builders must have run before this one;
    // BuildHeroStats sets the stats and settings openers, BuildKeyHelp the help one.
    Toggle(HudButton(c.world, "ScoreButton", buttons, {0, 0}, {64, 36}, "ScoreButton").gameObject(),
           ch.scoreboard, out.scoreboard.Get());
    Toggle(
        HudButton(c.world, "StatsButton", buttons, {70, 0}, {64, 36}, "StatsButton").gameObject(),
        ch.heroStats, out.heroStats.Get());
    Toggle(HudButton(c.world, "SettingsButton", buttons, {140, 0}, {64, 36}, "SettingsButton")
               .gameObject(),
           ch.settings, out.settings.Get());
    // The narrower last button starts at 210 and ends at 240, exactly the row's width.
    Toggle(HudButton(c.world, "HelpButton", buttons, {210, 0}, {30, 36}, "HelpButton").gameObject(),
           ch.help, out.help.Get());
    // Placed on the root, not in the row: it fills y 48 to 64, between the buttons' end at 44 and
    // the thumbnails' start at 70.
    HudLabel(c.world, "HelpLine", c.root, {8, 48}, {300, 16}, 12, "HelpLine",
             ui::TextAnchor::MiddleLeft, kCaptionColour);

    // The key uses the same channel and opener as the score button, so both act on one scoreboard.
    auto& tab = c.root.AddComponent<HoldToOpenKey>();
    tab.key = kScoreboardKey;
    tab.channel = ch.scoreboard;
    tab.opener = platform::Ref<VYR_Abs_OpenUI_Controller>(out.scoreboard.Get());
}

}  // namespace VYR::Hud::Panels
