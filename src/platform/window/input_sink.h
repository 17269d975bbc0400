// Where the window delivers the player's raw input. The input module implements this; the
// window knows nothing of actions or bindings.
//
// Positions are screen pixels, origin at the bottom-left of the window, y up (as cameras use).
// Pointer input arrives only as touches: the mouse's left button acts as finger 0 of a single
// touch, and real touch screens give one touch per finger. SDL also reports every touch as a
// synthetic mouse event and every mouse press as a synthetic touch; the window keeps exactly
// one of each pair, so a press is never seen twice.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Canceled };

class InputSink {
  public:
    virtual ~InputSink() = default;

    /// `fingerId` is small and stable while the finger is down (0 for the first finger and for
    /// the mouse; the lowest free number for each further finger).
    virtual void OnTouch(int /*fingerId*/, TouchPhase, const glm::vec2& /*screenPosition*/) {}
    /// A key went down (auto-repeat is filtered out) or up. Names are SDL's key names in lower
    /// case: "w", "a", "1", "space", "left", "right", "up", "down", "escape", "left shift", "f1".
    virtual void OnKey(std::string_view /*name*/, bool /*down*/) {}
    /// The other mouse buttons, for bindings: "right", "middle", "back", "forward" (the left
    /// button is the touch).
    virtual void OnMouseButton(std::string_view /*name*/, bool /*down*/,
                               const glm::vec2& /*screenPosition*/) {}
    /// Wheel steps, positive away from the player.
    virtual void OnMouseWheel(float /*steps*/) {}
    /// A controller axis: "leftx", "lefty", "rightx", "righty" in -1..1 with +y pushed up,
    /// "lefttrigger", "righttrigger" in 0..1. Only sent while a controller is connected.
    virtual void OnGamepadAxis(std::string_view /*axis*/, float /*value*/) {}
    /// Controller buttons by SDL's names ("a", "b", "x", "y", "start", "leftshoulder" ...).
    virtual void OnGamepadButton(std::string_view /*button*/, bool /*down*/) {}
};

}  // namespace platform
