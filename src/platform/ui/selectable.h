// Base of the interactive controls (button, toggle, slider, drop-down): the interactable flag
// and the pointer state a renderer shows (hovered, pressed).
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace platform::ui {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Interactable, active and enabled.
    bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }
    /// A pointer is over it / holds it down (for the pressed and highlighted looks).
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    RectTransform* rectTransform() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

  protected:
    void OnDisable() override;

  private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    mutable Ref<RectTransform> rect_;
};

}  // namespace platform::ui
