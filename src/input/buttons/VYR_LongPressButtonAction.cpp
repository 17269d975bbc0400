#include "input/buttons/VYR_LongPressButtonAction.h"

#include "platform/scene/world.h"

namespace VYR::Input {

void VYR_LongPressButtonAction::OnPointerDown(platform::ui::PointerEventData&) {
    if (_handle.IsRunning()) return;
    _currentTime = 0.0f;
    _handle = StartRoutine(platform::Segment::Physics, _LongPressCoroutine());
}

void VYR_LongPressButtonAction::OnPointerUp(platform::ui::PointerEventData&) {
    Cancel();
}

void VYR_LongPressButtonAction::OnPointerExit(platform::ui::PointerEventData&) {
    Cancel();
}

void VYR_LongPressButtonAction::Cancel() {
    _handle.Stop();
    _currentTime = 0.0f;
}

platform::Routine VYR_LongPressButtonAction::_LongPressCoroutine() {
    // Sums of the step time drift by a few ulps; a press held exactly the duration (or a hair
    // less) must not count as long.
    constexpr float kTolerance = 1e-4f;
    while (_currentTime <= _longPressDuration + kTolerance) {
        _currentTime += world().Time().fixedDeltaTime;
        co_await platform::NextTick{};
    }
    if (_event) _event->Raise();
}

}  // namespace VYR::Input
