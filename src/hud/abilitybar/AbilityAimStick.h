// The aiming stick of an ability button: while the finger that pressed the button drags, it
// writes the drag from the press point to "<VirtualStick>/abilityTargetting", as a stick value
// of length at most 1 (full deflection RadiusShare x the screen height away); (0, 0) when the
// finger lifts. It also holds the slot's button control ("<VirtualButton>/<slot>") down from
// press to release, so the hero's input controller sees the slot action start and end.
#pragma once

#include <string>

#include "platform/input/on_screen_control.h"
#include "platform/ui/event_handlers.h"

namespace VYR::Hud {

class AbilityAimStick final : public platform::OnScreenControl,
                              public platform::ui::IPointerDownHandler,
                              public platform::ui::IPointerUpHandler,
                              public platform::ui::IDragHandler {
  public:
    static constexpr float kDefaultRadiusShare = 0.14f;
    float RadiusShare = kDefaultRadiusShare;
    /// The slot's button control path; empty: no slot action.
    std::string SlotControlPath;

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    void OnDrag(platform::ui::PointerEventData& data) override;

    /// The stick value for a drag of `offset` pixels on a screen `screenHeight` pixels high.
    static glm::vec2 StickValue(glm::vec2 offset, float screenHeight, float radiusShare);

  protected:
    void OnDisable() override;

  private:
    void WriteSlot(bool pressed);
    bool _slotHeld = false;
};

}  // namespace VYR::Hud
