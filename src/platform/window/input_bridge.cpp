/*
 * Turns window events into values for the world's input services. Touches become tape events and
 * everything else a control path with a vec2 value; they leave through FeedDeviceInput and
 * FeedDeviceControl. Keys, mouse buttons and controller buttons share WriteButton, which records
 * pressed paths in held_, and OnFocusLost uses that list to send the releases the window will not.
 */
#include "platform/window/input_bridge.h"

#include <algorithm>
#include <cmath>

#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace platform {

namespace {
// Gives "<device>/control", such as "<Gamepad>/leftStick"; the 3 extra characters reserved are the
// two brackets and the slash.
std::string Path(std::string_view device, std::string_view control) {
    std::string p;
    p.reserve(device.size() + control.size() + 3);
    p += '<';
    p += device;
    p += ">/";
    p += control;
    return p;
}
}  // namespace

void InputBridge::OnTouch(int fingerId, ui::TouchPhase phase, const glm::vec2& position) {
    if (!world_->GetService<ui::EventSystem>()) return;
    // The kind starts as PointerMove, so Moved and Stationary change nothing in the switch.
    TapeEvent event{TapeEventKind::PointerMove, {}, position, fingerId};
    switch (phase) {
        case ui::TouchPhase::Began:
            event.kind = TapeEventKind::PointerDown;
            break;
        case ui::TouchPhase::Moved:
        case ui::TouchPhase::Stationary:
            break;
        case ui::TouchPhase::Ended:
            event.kind = TapeEventKind::PointerUp;
            break;
        case ui::TouchPhase::Canceled:
            event.kind = TapeEventKind::PointerCancel;
            break;
    }
    FeedDeviceInput(*world_, event);
}

void InputBridge::WriteButton(std::string path, bool down) {
    auto* input = world_->GetService<InputSystem>();
    if (!input) return;
    // A path is listed once however often it is pressed, so a single release clears it. The value
    // is fed even when the list did not change.
    const auto it = std::find(held_.begin(), held_.end(), path);
    if (down && it == held_.end()) held_.push_back(path);
    if (!down && it != held_.end()) held_.erase(it);
    FeedDeviceControl(*world_, path, glm::vec2(down ? 1.0f : 0.0f, 0.0f));
}

void InputBridge::OnKey(std::string_view name, bool down) {
    WriteButton(control_paths::Keyboard(name), down);
}

void InputBridge::OnMouseButton(std::string_view name, bool down, const glm::vec2&) {
    WriteButton(Path("Mouse", name), down);
}

void InputBridge::OnMouseMove(const glm::vec2& position) {
    if (world_->GetService<InputSystem>())
        FeedDeviceControl(*world_, control_paths::kMousePosition, position);
}

void InputBridge::SetStickDeadZone(float deadZone) {
    // std::clamp would let NaN through, so values that are not finite become 0, which means no
    // dead zone.
    stickDeadZone_ = std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, 0.95f) : 0.0f;
}

void InputBridge::OnGamepadStick(std::string_view stick, const glm::vec2& value) {
    if (world_->GetService<InputSystem>())
        FeedDeviceControl(*world_, Path("Gamepad", stick),
                          ApplyRadialDeadZone(value, stickDeadZone_));
}

void InputBridge::OnGamepadTrigger(std::string_view trigger, float value) {
    if (world_->GetService<InputSystem>())
        FeedDeviceControl(*world_, Path("Gamepad", trigger), glm::vec2(value, 0.0f));
}

void InputBridge::OnMouseWheel(float steps) {
    auto* input = world_->GetService<InputSystem>();
    if (!input || steps == 0.0f) return;
    // Gathered until a reader takes them, so notches between two frames are all counted.
    const glm::vec2 gathered = input->ReadControl(control_paths::kMouseScroll);
    // The sum is fed, not the step alone: with (0, 1) already stored, another step of 1 feeds (0,
    // 2).
    FeedDeviceControl(*world_, control_paths::kMouseScroll, gathered + glm::vec2(0.0f, steps));
}

void InputBridge::OnGamepadButton(std::string_view button, bool down) {
    WriteButton(Path("Gamepad", button), down);
}

void InputBridge::OnFocusLost() {
    auto* input = world_->GetService<InputSystem>();
    std::vector<std::string> held;
    // The swap empties held_ even when there is no input service, and the loop then runs over a
    // local list that later presses cannot change.
    held.swap(held_);
    if (input)
        for (const std::string& path : held) FeedDeviceControl(*world_, path, glm::vec2(0.0f));
}

}  // namespace platform
