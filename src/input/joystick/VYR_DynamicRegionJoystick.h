// The movement joystick: an on-screen stick that appears where the thumb lands and writes its
// deflection to a virtual stick control (the "movement" action is bound to
// "<VirtualStick>/movement").
//
// The value written is the drag from the touch-down point, in the parent rectangle's local
// units, divided by the movement range: screen axes (x right, y up), length at most 1, with no
// dead zone, smoothing or quantisation. A press writes nothing; each drag event writes the new
// deflection; the release writes (0, 0) once. The control's own rectangle follows the drag (up
// to the range) and springs back on release; the visual joystick is shown under the finger.
//
// Needs a RectTransform on its object (with a raycast-target graphic, so presses reach it)
// under a parent RectTransform; the EventSystem delivers only the pointer that pressed it.
#pragma once

#include <glm/glm.hpp>

#include "platform/input/on_screen_control.h"
#include "platform/refs/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Input {

class VYR_DynamicRegionJoystick : public platform::OnScreenControl,
                                  public platform::ui::IPointerDownHandler,
                                  public platform::ui::IPointerUpHandler,
                                  public platform::ui::IDragHandler {
  public:
    static constexpr float kDefaultMovementRange = 50.0f;

    /// Drag length giving a full deflection, local units of the parent rectangle [> 0].
    float movementRange() const { return m_MovementRange; }
    /// Ignored, with a warning, unless finite and > 0.
    void SetMovementRange(float range);

    /// The graphic shown where the finger lands (optional).
    platform::ui::RectTransform* VisualJoystick() const { return _visualJoystick.Get(); }
    void SetVisualJoystick(platform::ui::RectTransform* visual) {
        _visualJoystick = platform::Ref<platform::ui::RectTransform>(visual);
    }

    /// Rest anchored position of the control's own rectangle (taken before the first frame).
    glm::vec3 StartPos() const { return m_StartPos; }
    /// Touch-down point of the current press, parent-local coordinates.
    glm::vec2 PointerDownPos() const { return m_PointerDownPos; }

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnDrag(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::ui::RectTransform* OwnRect() const { return _rect.Get(); }
    platform::ui::RectTransform* ParentRect() const;

    platform::Ref<platform::ui::RectTransform> _visualJoystick;
    float m_MovementRange = kDefaultMovementRange;
    glm::vec3 m_StartPos{0.0f};
    glm::vec2 m_PointerDownPos{0.0f};
    platform::Ref<platform::ui::RectTransform> _rect;
};

}  // namespace VYR::Input
