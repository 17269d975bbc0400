// The end of a match in the window: when the game manager raises gameEnded, the match stops for
// good (the game-over screen, content/frontend/game_over_screen.h, calls StopMatch): every unit
// and projectile keeps its look but its behaviour is switched off, and no more waves come.
#pragma once

#include "platform/scene/world.h"

namespace VYR::Content {

/// Switches off the behaviour of every unit, projectile and unit spawner of `world` (renderers
/// and animators stay) and stops the routines that behaviour owns, and deactivates the wave
/// spawners: from then on the match creates nothing and moves nothing.
void StopMatch(platform::World& world);

}  // namespace VYR::Content
