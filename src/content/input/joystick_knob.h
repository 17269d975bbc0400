// Keeps the movement joystick's knob over its ring. The knob is a child of the control's own
// rectangle, which the joystick moves by the deflection; the ring stays where the finger landed.
// Copying the ring's anchored position into the knob (both are measured from the rest spot)
// puts the knob at the touch point plus the deflection, so the player sees how far the stick is
// pushed. Runs after the frame's updates, before drawing.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Content {

class JoystickKnob : public platform::Component {
  public:
    void Follow(platform::ui::RectTransform* ring, platform::ui::RectTransform* knob);
    /// Places the knob now (also done every frame).
    void Apply();

  protected:
    void LateUpdate() override { Apply(); }

  private:
    platform::Ref<platform::ui::RectTransform> _ring;
    platform::Ref<platform::ui::RectTransform> _knob;
};

}  // namespace VYR::Content
