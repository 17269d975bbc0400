// The movement joystick on the match HUD: a screen-overlay canvas whose lower-left region
// (the left 40 % of the screen, lower 60 %) is the touch area of the region joystick, writing
// "<VirtualStick>/movement", the control the "movement" action is bound to.
//
// Layout (the values written stay those of the region joystick; this is only where things are):
//   "JoystickRing" (the joystick's visual, 120 x 120 canvas units) rests at the region's centre,
//       the designed thumb spot; a press moves it under the finger, where it stays during the
//       drag; the release puts it back at the rest spot. It is shown from the start.
//   "MovementJoystick" (the control's own rectangle, invisible) is moved by the deflection, up
//       to the movement range (50 canvas units), and springs back on release;
//   "JoystickKnob", its child, is kept over the ring by JoystickKnob, so it sits at the touch
//       point plus the deflection: the knob shows how far and where the stick is pushed.
//
// The canvas scales with the screen from a 1280 x 720 reference, so the range is the same share
// of the screen on every device.
#pragma once

#include "input/joystick/VYR_DynamicRegionJoystick.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Content {

inline constexpr const char* kMovementJoystickCanvas = "MovementJoystickCanvas";

struct MovementJoystickObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<Input::VYR_DynamicRegionJoystick> joystick;
    platform::Ref<platform::ui::RectTransform> region;  ///< the joystick's own rectangle
    platform::Ref<platform::ui::RectTransform> visual;  ///< the ring, where the finger landed
    platform::Ref<platform::ui::RectTransform> knob;    ///< shows the deflection
};

/// Builds the canvas into the world's active scene (the world needs an EventSystem for touches
/// to reach it, and an InputSystem for the value to go anywhere).
MovementJoystickObjects BuildMovementJoystick(platform::World& world, int sortingOrder = 0);

}  // namespace VYR::Content
