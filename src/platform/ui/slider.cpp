/*
 * Left presses and drags are turned into a fraction along the rectangle, then into a value between
 * the bounds. Every change of value, from code or pointer, ends in Set, which rejects non-finite
 * input, clamps, and notifies only on a real change.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

// The bounds are sorted first because std::clamp needs low <= high, and the minimum may be set
// above the maximum.
float Slider::Clamp(float v) const {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = Clamp(v);
    // Stopping on an equal value also ends the recursion when a listener sets the same value
    // again.
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. A reversed range works since both signs cancel: from 10
    // to 0, value 7.5 gives -2.5 / -10 = 0.25.
    return min_ == max_ ? 0.0f : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    if (std::isfinite(n)) SetValue(min_ + std::clamp(n, 0.0f, 1.0f) * (max_ - min_));
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const RectTransform* rect = rectTransform();
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(data.position, data.pressEventCamera.Get(), local))
        return;
    const Rect r = rect->LocalRect();
    const bool horizontal =
        direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.size.x : r.size.y;
    if (extent <= 0.0f) return;
    float n = horizontal ? (local.x - r.min.x) / extent : (local.y - r.min.y) / extent;
    // The fraction grows rightwards or upwards, so the opposite directions mirror it: a quarter
    // from the left becomes 0.75 with RightToLeft.
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom)
        n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

}  // namespace platform::ui
