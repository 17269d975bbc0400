// The match HUD's panels in the play scene (hud/panels/HudPanelsLayout.h): own hero panel,
// top bar, ally thumbnails, death recap, the on-demand panels and their buttons, for the local
// player of the shared loading data; their match clocks stop when the game manager ends the
// match.
#pragma once

#include "hud/panels/HudPanelsLayout.h"
#include "platform/scene/world.h"

namespace VYR::Content {

/// Drawn over the joystick, the camera HUD and the ability bar.
inline constexpr int kHudPanelsSortingOrder = 12;

/// Builds the panels (after the match's heroes are placed: the thumbnails are made for the
/// allies present); empty objects when the shared assets are not installed.
Hud::HudPanelsObjects BuildPlayHudPanels(platform::World& world);

}  // namespace VYR::Content
