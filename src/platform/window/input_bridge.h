// Connects the window's raw input (InputSink) to the platform's input services of a World:
//
//   touches (the mouse's left button is touch 0)  → ui::EventSystem pointer injection with the
//                                                   finger id, which also keeps the raw touches
//   keys                                          → InputSystem "<Keyboard>/<name>" (0 / 1)
//   other mouse buttons                           → InputSystem "<Mouse>/<name>" (0 / 1)
//   mouse motion                                  → InputSystem "<Mouse>/position" (pixels)
//   wheel steps                                   → added to InputSystem "<Mouse>/scroll" (y)
//   controller sticks, triggers, buttons          → InputSystem "<Gamepad>/<name>"; sticks pass
//                                                   a radial dead zone first (a resting stick
//                                                   drifts a little off its centre)
//   focus lost                                    → every key and button it pressed back to 0
//
// So WASD and the arrow keys reach the "movement" action through its composite bindings, and a
// drag on the on-screen joystick through the UI. Services are looked up at each event, so they
// may be added after the bridge; events for a missing service are dropped.
#pragma once

#include <string>
#include <vector>

#include "platform/input/stick_value.h"
#include "platform/window/input_sink.h"

namespace platform {

class World;

class InputBridge : public InputSink {
  public:
    explicit InputBridge(World& world) : world_(&world) {}

    /// Radius of the sticks' dead zone, a share of their travel, used clamped to [0, 0.95] (see
    /// ApplyRadialDeadZone); 0 passes the sticks through unchanged.
    float StickDeadZone() const { return stickDeadZone_; }
    void SetStickDeadZone(float deadZone);

    void OnTouch(int fingerId, ui::TouchPhase phase, const glm::vec2& screenPosition) override;
    void OnKey(std::string_view name, bool down) override;
    void OnMouseButton(std::string_view name, bool down, const glm::vec2& screenPosition) override;
    void OnMouseMove(const glm::vec2& screenPosition) override;
    void OnMouseWheel(float steps) override;
    void OnGamepadStick(std::string_view stick, const glm::vec2& value) override;
    void OnGamepadTrigger(std::string_view trigger, float value) override;
    void OnGamepadButton(std::string_view button, bool down) override;
    void OnFocusLost() override;

  private:
    void WriteButton(std::string path, bool down);

    World* world_;
    float stickDeadZone_ = kDefaultStickDeadZone;
    std::vector<std::string> held_;  // control paths this bridge holds at 1
};

}  // namespace platform
