// The screen-overlay canvas that holds every unit's floating panel, tagged "HealthBarCanvas" so
// the panels find it when they are enabled. It is drawn below the other HUD canvases (sorting
// order kHealthBarCanvasOrder), scales with the screen height as the match HUD does, and carries
// the pool the floating damage and heal numbers are taken from (FloatingNumberPool).
//
//   HealthBarCanvas   Canvas (overlay), FloatingNumberPool
//     <panels>        one per unit, re-parented here when enabled
//     Numbers         the pool's idle numbers (inactive)
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Hud {

inline constexpr const char* kHealthBarCanvasTag = "HealthBarCanvas";
/// Below the match HUD (0), the joystick and camera sticks (10) and the ability bar (11).
inline constexpr int kHealthBarCanvasOrder = -10;

/// Builds the canvas; a world that has one already gets that one back.
platform::ui::Canvas& BuildHealthBarCanvas(platform::World& world);

}  // namespace VYR::Hud
