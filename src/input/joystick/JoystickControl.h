// The event-based joystick: its own rectangle is the knob, its parent rectangle the base. It
// publishes the deflection through OnJoystickMovement every frame, instead of the input layer.
//
// A drag puts the knob under the finger, or on the rim (mouvementradius screen pixels from the
// base) when the finger is further out. Each axis is measured against the rim separately and
// quantised to steps of 0.1 (rounding half to even), so a full diagonal gives about (0.7, 0.7)
// and a full horizontal (1, 0). The published value trails the knob by one frame: a frame
// publishes the projections taken in the frame before. After the drag ends the knob glides back
// to the base (factor frame time x gravity per frame) and the values decay with it.
// While idle it publishes (-0, -0) / (0, 0).
//
// No scene of the game places one: the match HUD steers with VYR_DynamicRegionJoystick, which
// reaches the hero through the "movement" action (so the keyboard and a game controller drive
// the same action). This joystick is kept for HUD layouts that want the deflection as an event
// (a scene binds its listeners), for example a camera or aiming pad; it is tested on its own.
#pragma once

#include <glm/glm.hpp>

#include "input/joystick/JoystickMovedEvent.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Input {

class JoystickControl : public platform::Component,
                        public platform::ui::IBeginDragHandler,
                        public platform::ui::IDragHandler,
                        public platform::ui::IEndDragHandler {
  public:
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f};  ///< unit length, or zero
        glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    };

    /// (clampedValueH, clampedValueV), once per frame.
    JoystickMovedEvent OnJoystickMovement;
    /// (0, 0), when a drag ends.
    JoystickMovedEvent OnJoystickRelease;

    /// Rim radius, screen pixels [> 0].
    float MouvementRadius() const { return mouvementradius; }
    void SetMouvementRadius(float radius) { mouvementradius = radius; }
    /// Return speed factor of the knob after release, per second [>= 0].
    float Gravity() const { return gravity; }
    void SetGravity(float value) { gravity = value; }

    bool IsBeingDragged() const { return isBeingdragged; }
    /// Last published deflection, each axis in [-1, 1] in steps of 0.1.
    float ClampedValueH() const { return clampedValueH; }
    float ClampedValueV() const { return clampedValueV; }
    /// Base position (refreshed every frame) and the rim point of the last drag, screen pixels.
    glm::vec3 InitPosition() const { return initposition; }
    glm::vec3 Prediction() const { return prediction; }

    void OnBeginDrag(platform::ui::PointerEventData& data) override;
    void OnDrag(platform::ui::PointerEventData& data) override;
    void OnEndDrag(platform::ui::PointerEventData& data) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    float AxisValue(const glm::vec3& projection, float projectionCoord, float baseCoord) const;

    bool isBeingdragged = false;
    glm::vec3 initposition{0.0f};
    glm::vec3 current{0.0f};
    platform::Ref<platform::ui::RectTransform> positionrect;
    glm::vec3 prediction{0.0f};
    glm::vec3 xvaluecomponent{0.0f};
    glm::vec3 yvaluecomponent{0.0f};
    Ray r;
    float clampedValueH = 0.0f;
    float clampedValueV = 0.0f;
    float mouvementradius = 100.0f;
    float gravity = 10.0f;
};

/// Rounds to the nearest integer, ties to the even one; keeps the sign of zero.
float RoundHalfToEven(float value);

}  // namespace VYR::Input
