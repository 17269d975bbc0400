// The zoom readers: a two-finger pinch (phones, touch screens), the mouse (nothing, as the
// mobile game had it) and the mouse wheel (desktop players).
#pragma once

#include <glm/vec2.hpp>

#include "camera/ICameraZoomCapability.h"

namespace platform {
class World;
}

namespace VYR::Camera {

class CameraZoomCapability;

/// With exactly two touches, nothing selected, neither finger pressed on a UI element nor being
/// lifted: fingers closing in → ZoomIn, spreading → ZoomOut, one step per frame while they
/// move. (A thumb on a joystick or a button is steering, not pinching: two thumbs on the two
/// sticks must not zoom; nor does the jump of a finger as it leaves the glass.)
class CameraZoomTouchInput : public ICameraZoomInput {
  public:
    explicit CameraZoomTouchInput(const platform::World& world) : _world(&world) {}
    bool isZooming() const override { return _isZooming; }
    void CheckForInput(ICameraZoomCapability& zoom) override;

    float touchesPreviousPositionDifference = 0.0f;
    float touchesCurrentPositionDifference = 0.0f;
    glm::vec2 firstTouchPreviousPosition{0.0f};
    glm::vec2 secondTouchPreviousPosition{0.0f};

  private:
    const platform::World* _world;
    bool _isZooming = false;
};

class CameraZoomMouseInput : public ICameraZoomInput {
  public:
    bool isZooming() const override { return false; }
    void CheckForInput(ICameraZoomCapability&) override {}
};

/// Reads the wheel steps gathered in "<Mouse>/scroll" since the last frame and zooms by
/// mouseScrollZoomScale levels per step (away from the player: closer), then takes them (writes
/// the control back to 0).
/// Not one of the interchangeable readers: the rig checks it every frame beside the holder's
/// own reader, on every device (only a desktop window writes the control).
class CameraZoomWheelInput {
  public:
    explicit CameraZoomWheelInput(platform::World& world) : _world(&world) {}
    void CheckForInput(CameraZoomCapability& zoom);

  private:
    platform::World* _world;
};

}  // namespace VYR::Camera
