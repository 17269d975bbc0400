/*
 * Turns pointer events into the hovered and pressed flags. Only the left button affects the
 * pressed one, and neither handler checks whether the control is interactable.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/rect_transform.h"

namespace platform::ui {

RectTransform* Selectable::rectTransform() const {
    return CachedRectTransform(*this, rect_);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

// Clears both, so re-enabling starts without a stale hover or press.
void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

}  // namespace platform::ui
