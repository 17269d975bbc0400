/*
 * Owns a one-key action map that listens only while the component is enabled; without an input
 * system it does nothing.
 */
#include "frontend/utilities/EscapeKey.h"

#include "platform/input/input_system.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void EscapeKey::OnEnable() {
    auto* input = world().GetService<platform::InputSystem>();
    if (!input) return;
    platform::InputAction& escape = _keys.AddAction("escape", platform::InputActionType::Button);
    // The map outlives a disable, so the binding is added only once.
    if (escape.BindingCount() == 0) escape.AddBinding(kControl);
    Listen(escape.started, [this](const platform::InputActionContext&) {
        if (onPressed) onPressed();
    });
    _keys.Enable(*input);
}

void EscapeKey::OnDisable() {
    _keys.Disable();
}

}  // namespace VYR::Frontend
