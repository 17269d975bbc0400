#include "frontend/utilities/EscapeKey.h"

#include "platform/input/input_system.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void EscapeKey::Update() {
    const auto* input = world().GetService<platform::InputSystem>();
    const bool down = input && input->ReadControl(kControl).x > 0.5f;
    const bool pressed = down && !_wasDown;
    _wasDown = down;
    if (pressed && onPressed) onPressed();
}

}  // namespace VYR::Frontend
