/*
 * Turns stick, mouse or touch state into the horizontal and vertical values that the placement
 * reads. The joystick reader writes both values on every call, while the mouse and touch readers
 * leave them untouched when isFreeView is off.
 */
#include "camera/CameraFreeViewInputs.h"

#include "core/settings/PlayerPreferences.h"
#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/input/player_input.h"
#include "platform/scene/screen.h"
#include "platform/ui/event_system.h"

namespace VYR::Camera {

void CameraFreeViewJoystickInput::GetInput(const platform::PlayerInput* input) {
    // Read on every call, so a changed sensitivity applies without rebuilding the reader.
    const auto s = static_cast<float>(
        PlayerPreferences::Read(*_world, PreferenceKeys::CameraJoystickSensitivity));
    // Stays zero without an input component or action, which the placement treats as a released
    // stick.
    glm::vec2 stick(0.0f);
    if (input)
        if (const platform::InputAction* a = input->FindAction(Input::kCameraMovement))
            stick = a->ReadValue<glm::vec2>();
    // A stick of (0.5, 1) with s = 2 gives h = 8 x 1 = 8 and, below, v = 7 x 2 = 14.
    SetHorizontalInput(speedMultiplierX * (stick.x * s));
    SetVerticalInput(speedMultiplierZ * (stick.y * s));
}

void CameraFreeViewMouseInput::GetInput(const platform::PlayerInput*) {
    if (!isFreeView()) return;
    const auto* system = _world->GetService<platform::InputSystem>();
    if (!system) return;
    const glm::vec2 mouse = system->ReadControl(platform::control_paths::kMousePosition);
    const glm::vec2 screen(platform::ScreenSizeOf(*_world));
    auto edge = [this](float at, float size) {
        // On a 1920 pixel axis with a zone of 20, 1905 gives +20, 10 gives -20, and 1900 itself
        // gives 0.
        if (at > size - zoneSize) return speedMultiplier;
        if (at < zoneSize) return -speedMultiplier;
        return 0.0f;
    };
    SetHorizontalInput(edge(mouse.x, screen.x));
    SetVerticalInput(edge(mouse.y, screen.y));
}

void CameraFreeViewTouchInput::GetInput(const platform::PlayerInput*) {
    if (!isFreeView()) return;
    const auto* events = _world->GetService<platform::ui::EventSystem>();
    if (events && events->TouchCount() == 1 && !events->CurrentSelectedGameObject()) {
        touch = events->Touches().front();
        return;
    }
    SetHorizontalInput(0.0f);
    SetVerticalInput(0.0f);
}

}  // namespace VYR::Camera
