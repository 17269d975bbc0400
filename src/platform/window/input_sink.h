// Where the window delivers the player's raw input. The input module's adapter implements
// this; the window knows nothing of actions or bindings.
//
// Positions are screen pixels, origin at the bottom-left of the window, y up (as cameras and
// the UI use). Pointer input arrives only as touches: the mouse's left button acts as finger 0
// of a single touch, and real touch screens give one touch per finger. SDL also reports every
// touch as a synthetic mouse event and every left-button press as a synthetic touch; the window
// keeps exactly one of each pair, so a press is never seen twice.
//
// Names follow the control path layouts (platform/input/control_path.h), so the adapter can
// write "<Keyboard>/" + name and so on unchanged.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "platform/ui/touch.h"

namespace platform {

class InputSink {
  public:
    virtual ~InputSink() = default;

    /// `phase` is Began, Moved, Ended or Canceled (never Stationary: that is a per-frame state).
    /// `fingerId` is small and stable while the finger is down (0 for the first finger and for
    /// the mouse; the lowest free number for each further finger).
    virtual void OnTouch(int /*fingerId*/, ui::TouchPhase, const glm::vec2& /*screenPosition*/) {}
    /// A key went down (auto-repeat is filtered out) or up: "a".."z", "0".."9", "upArrow",
    /// "downArrow", "leftArrow", "rightArrow", "space", "enter", "escape", "tab", "leftShift",
    /// "f1" ...; other keys by SDL's name in camel case ("leftCtrl", "keypad1", "backspace").
    /// Keys whose names are punctuation are not sent.
    virtual void OnKey(std::string_view /*name*/, bool /*down*/) {}
    /// Mouse buttons other than the left one (which is the touch): "rightButton",
    /// "middleButton", "backButton", "forwardButton".
    virtual void OnMouseButton(std::string_view /*name*/, bool /*down*/,
                               const glm::vec2& /*screenPosition*/) {}
    /// Wheel steps, positive away from the player.
    virtual void OnMouseWheel(float /*steps*/) {}
    /// The mouse pointer moved to `screenPosition` (pixels, origin lower left), pressed or not.
    virtual void OnMouseMove(const glm::vec2& /*screenPosition*/) {}
    /// A controller stick moved: "leftStick", "rightStick", each axis -1..1 with y up. Only
    /// sent while a controller is connected.
    virtual void OnGamepadStick(std::string_view /*stick*/, const glm::vec2& /*value*/) {}
    /// A trigger moved: "leftTrigger", "rightTrigger", 0..1.
    virtual void OnGamepadTrigger(std::string_view /*trigger*/, float /*value*/) {}
    /// Controller buttons: "buttonSouth", "buttonEast", "buttonWest", "buttonNorth",
    /// "leftShoulder", "rightShoulder", "start", "select", "dpad/up", "dpad/down", "dpad/left",
    /// "dpad/right", "leftStickPress", "rightStickPress".
    virtual void OnGamepadButton(std::string_view /*button*/, bool /*down*/) {}
    /// The window lost the keyboard focus, or stopped running: keys and buttons still held
    /// will send no release (touches still down were already canceled through OnTouch).
    virtual void OnFocusLost() {}
};

}  // namespace platform
