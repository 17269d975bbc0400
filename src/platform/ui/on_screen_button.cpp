/*
 * Bridges UI pointer events to an input control, ignoring which pointer pressed and where.
 */
#include "platform/ui/on_screen_button.h"

namespace platform::ui {

void OnScreenButton::OnPointerDown(PointerEventData&) {
    SendValueToControl(1.0f);
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
    SendValueToControl(0.0f);
}

}  // namespace platform::ui
