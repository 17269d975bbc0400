// The cancel area shown during a cast: a finger over it turns the coming release into a cancel.
//   pointer enters  → OnCastCancel(true)
//   pointer leaves  → OnCastCancel(false)
//   enabled         → OnCastCancel(false), so showing the area clears a stale skip
#pragma once

#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace VYR::Hud {

class VYR_CancelAbilityCast_Button final : public platform::Component,
                                           public platform::ui::IPointerEnterHandler,
                                           public platform::ui::IPointerExitHandler {
  public:
    platform::Event<bool> OnCastCancel;

    void OnPointerEnter(platform::ui::PointerEventData&) override { OnCastCancel.Raise(true); }
    void OnPointerExit(platform::ui::PointerEventData&) override { OnCastCancel.Raise(false); }

  protected:
    void OnEnable() override { OnCastCancel.Raise(false); }
};

}  // namespace VYR::Hud
