// The event of the event-based joystick: one 2D deflection per raise. Listeners are bound by
// the scene that places the joystick.
#pragma once

#include <glm/vec2.hpp>

#include "platform/events/event.h"

namespace VYR::Input {

class JoystickMovedEvent : public platform::Event<glm::vec2> {};

}  // namespace VYR::Input
