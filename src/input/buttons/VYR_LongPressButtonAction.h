// Long press on a UI element: holding a press longer than the duration raises an event channel
// once; releasing the press, or moving the finger off the element, before then raises nothing.
// Timed on the physics step.
#pragma once

#include <memory>

#include "core/events/VYR_EventSO.h"
#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace VYR::Input {

class VYR_LongPressButtonAction : public platform::Component,
                                  public platform::ui::IPointerDownHandler,
                                  public platform::ui::IPointerUpHandler,
                                  public platform::ui::IPointerExitHandler {
  public:
    /// Seconds a press must be held; the channel is raised on the first physics step after
    /// the held time exceeds it.
    float LongPressDuration() const { return _longPressDuration; }
    void SetLongPressDuration(float seconds) { _longPressDuration = seconds; }
    /// The channel raised on a long press (a shared data asset; may be null: nothing raised).
    const std::shared_ptr<VYR_EventSO>& Event() const { return _event; }
    void SetEvent(std::shared_ptr<VYR_EventSO> channel) { _event = std::move(channel); }

    /// Seconds the current press has been held (0 when idle).
    float CurrentTime() const { return _currentTime; }
    bool IsTiming() const { return _handle.IsRunning(); }

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    void OnPointerExit(platform::ui::PointerEventData& data) override;

  private:
    void Cancel();
    platform::Routine _LongPressCoroutine();

    float _longPressDuration = 1.0f;
    std::shared_ptr<VYR_EventSO> _event;
    float _currentTime = 0.0f;
    platform::RoutineHandle _handle;
};

}  // namespace VYR::Input
