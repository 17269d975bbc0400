/*
 * Funnels left clicks and calls from code into onClick, but only while interactable.
 */
#include "platform/ui/button.h"

namespace platform::ui {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace platform::ui
