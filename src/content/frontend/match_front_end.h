// What the front end adds to a match's HUD: the game-over screen, the settings panel with
// Escape opening and closing it (the HUD's settings button raises the same channel), the
// preference-driven post-processing effect and the small utilities (frame-rate counter,
// battery indicator).
#pragma once

#include "core/types/Enums.h"
#include "platform/scene/world.h"

namespace VYR::Content {

void AddMatchFrontEnd(platform::World& world, ::Team localTeam);

}  // namespace VYR::Content
