// A slider: a value between a minimum and a maximum, set by pressing or dragging along its
// rectangle (no drag threshold) while interactable.
#pragma once

#include "platform/events/event.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Re-clamps the value (notifying if it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d) { direction_ = d; }

    float Value() const { return value_; }
    /// Clamped to the range (rounded with WholeNumbers); raises onValueChanged if it changed.
    /// Non-finite values are ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

  private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& data);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0.0f;
};

}  // namespace platform::ui
