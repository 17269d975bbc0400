/*
 * Feeds two virtual controls from one pointer: the slot's button and the aiming stick. A press
 * only puts the slot down, and the stick first moves on a drag. `_slotHeld` is shared by press,
 * release and disable, so a repeated call writes nothing twice.
 */
#include "hud/abilitybar/AbilityAimStick.h"

#include <glm/geometric.hpp>

#include "input/player_actions.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/scene/screen.h"
#include "platform/ui/pointer_event_data.h"

namespace VYR::Hud {

glm::vec2 AbilityAimStick::StickValue(glm::vec2 offset, float screenHeight, float radiusShare) {
    // On a 1000-pixel-high screen with a share of 0.14 the radius is 140: a 70-pixel drag gives
    // length 0.5, and a 280-pixel one is cut from 2 to 1.
    const float radius = screenHeight * radiusShare;
    if (!(radius > 0.0f)) return {0.0f, 0.0f};
    glm::vec2 value = offset / radius;
    const float length = glm::length(value);
    if (length > 1.0f) value /= length;
    return value;
}

void AbilityAimStick::WriteSlot(bool pressed) {
    if (SlotControlPath.empty() || _slotHeld == pressed) return;
    _slotHeld = pressed;
    if (auto* input = world().GetService<platform::InputSystem>())
        input->WriteButton(SlotControlPath, pressed);
}

void AbilityAimStick::OnPointerDown(platform::ui::PointerEventData&) {
    WriteSlot(true);
}

void AbilityAimStick::OnDrag(platform::ui::PointerEventData& data) {
    const float height = static_cast<float>(platform::ScreenSizeOf(world()).y);
    SendValueToControl(StickValue(data.position - data.pressPosition, height, RadiusShare));
}

void AbilityAimStick::OnPointerUp(platform::ui::PointerEventData&) {
    // The slot goes up before the stick is centred, so the last aim still stands when the release
    // is written.
    WriteSlot(false);
    SendValueToControl(glm::vec2(0.0f));
}

void AbilityAimStick::OnDisable() {
    WriteSlot(false);
    OnScreenControl::OnDisable();
}

}  // namespace VYR::Hud
