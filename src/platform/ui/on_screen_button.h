// An on-screen button: writes 1 to its control while a pointer holds it down, 0 on release.
#pragma once

#include "platform/input/on_screen_control.h"
#include "platform/ui/event_handlers.h"

namespace platform::ui {

class OnScreenButton : public OnScreenControl,
                       public IPointerDownHandler,
                       public IPointerUpHandler {
  public:
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
};

}  // namespace platform::ui
