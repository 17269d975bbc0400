// A push button: raises onClick when clicked (pressed and released over it with the left
// button) while interactable.
#pragma once

#include "platform/events/event.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    /// Clicks it from code (same rule: only while interactable).
    void Press();
};

}  // namespace platform::ui
