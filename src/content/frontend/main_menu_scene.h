// The main menu ("MainMenu"): the standalone menu (a column of "Play", "Settings" and "Quit")
// on desktop, the mobile one (two large buttons along the bottom, no quitting on a phone) on
// phones or when forced; VYR_MenuSwitcher picks. Escape closes the settings panel when it is
// open and otherwise quits the game.
#pragma once

#include "platform/scene/world.h"

namespace VYR::Content {

void BuildMainMenuScene(platform::World& world, bool forceMobileMenu);

}  // namespace VYR::Content
