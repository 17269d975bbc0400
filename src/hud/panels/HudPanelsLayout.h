// The match HUD's panels, on their own screen-overlay canvas scaled with the screen's height
// from the 1280x720 reference like the ability bar and the camera HUD, so they keep their share
// of the screen and stay clear of each other on every 16:9 screen. In canvas units (x right,
// y down from the top-left corner at 1280 wide):
//
//   HudButtons     (8, 8)      the score (Tab), stats, settings and "?" buttons, 36 high, and
//                              below them the help line "Tab: scoreboard   ?: keys"
//   AllyThumbnails (8, 70)     one per ally, 176x46: portrait, name, health bar
//   TopBar         top centre  440x44 from y 4: K / D / A, minion kills, gold, the match clock
//                  (y 56 to 140 of the top centre stay free for the announcer's banner)
//   PanelSlot      (280, 146)  660x290: the scoreboard, the hero's statistics and the key help,
//                  one at a time (opening one closes the others)
//   DeathRecap     (330, 446)  460x170, open from the hero's death to its revival: damage taken
//                  by type, the enemies that took part
//   OwnHeroPanel   lower left  270x92 from (8, 8) of the lower-left corner, under the joystick's
//                  ring: portrait, name, level, health and mana with numbers, experience
// The corner overview (top right, 240 across), the camera HUD (right middle), the ability bar
// (lower right) and the joystick ring (lower left, 196..316 across) lie outside all of them;
// tests/hud/panels/HudPanelsLayoutTest.cpp checks it at 1280x720 and 1920x1080.
// Every text is the "hud" string table's (hud/texts/HudTexts.h), numbers aside.
#pragma once

#include <memory>
#include <vector>

#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_EventSO.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/hero/OwnHeroPanelView.h"
#include "hud/panels/openers/VYR_GameSettings_Controller.h"
#include "hud/panels/openers/VYR_HeroStatsDisplay_Controller.h"
#include "hud/panels/openers/VYR_ScoreBoard_Controller.h"
#include "hud/panels/recap/VYR_DeathRecap_View.h"
#include "hud/panels/score/GoldUIComponent.h"
#include "hud/panels/score/MatchClockView.h"
#include "hud/panels/score/ScoreboardView.h"
#include "hud/panels/score/VYR_KDA_View.h"
#include "hud/panels/team/VYR_SO_TeamMember_Data.h"
#include "hud/panels/team/VYR_Team_Member_View.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Hud {

inline constexpr const char* kHudPanelsCanvas = "HudPanelsCanvas";
/// The key that shows the scoreboard while held.
inline constexpr const char* kScoreboardKey = "<Keyboard>/tab";

/// The channels that open the on-demand panels (raise one to open its panel).
struct HudPanelChannels {
    std::shared_ptr<VYR_EventSO> scoreboard = std::make_shared<VYR_EventSO>();
    std::shared_ptr<VYR_EventSO> heroStats = std::make_shared<VYR_EventSO>();
    std::shared_ptr<VYR_EventSO> settings = std::make_shared<VYR_EventSO>();
    std::shared_ptr<VYR_EventSO> help = std::make_shared<VYR_EventSO>();
};

struct HudPanelsObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    HudPanelChannels channels;
    platform::Ref<VYR_KDA_View> kda;
    platform::Ref<GoldUIComponent> gold;
    std::vector<platform::Ref<MatchClockView>> clocks;  ///< the top bar's and the scoreboard's
    platform::Ref<OwnHeroPanelView> ownHero;
    platform::Ref<VYR_Team_Member_View> team;
    std::shared_ptr<VYR_SO_TeamMember_Data> teamMembers;
    platform::Ref<VYR_DeathRecap_View> recap;
    platform::Ref<VYR_ScoreBoard_Controller> scoreboard;
    platform::Ref<ScoreboardView> scoreboardView;
    platform::Ref<VYR_HeroStatsDisplay_Controller> heroStats;
    /// Shows the front end's settings panel once it is given one (`_content`).
    platform::Ref<VYR_GameSettings_Controller> settings;
    platform::Ref<VYR_Abs_OpenUI_Controller> help;

    /// Freezes every match clock at `seconds` (the match's end).
    void StopClocks(double seconds) const;
};

/// Builds the panels into the world's active scene for the local player of `loadingData`; the
/// allies' thumbnails are made for the heroes of the player's side present now. `deathEvent` is
/// the match's death channel (the recap and the scoreboard's tower count listen to it).
HudPanelsObjects BuildHudPanels(platform::World& world, std::shared_ptr<SO_LoadingData> loadingData,
                                std::shared_ptr<VYR_DeathEvent> deathEvent, int sortingOrder = 0);

}  // namespace VYR::Hud
