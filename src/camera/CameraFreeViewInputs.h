// The three camera-stick readers. The rig uses the joystick one; the mouse and touch ones only
// act while isFreeView, which the placement clears on every step of the following modes.
#pragma once

#include "camera/ICameraFreeViewInput.h"
#include "platform/ui/touch.h"

namespace platform {
class World;
}

namespace VYR::Camera {

/// h = speedMultiplierX x (x x s), v = speedMultiplierZ x (y x s), where (x, y) is the
/// "cameraMovement" action and s the stored "CameraJoystickSensitivity" (0 when absent).
class CameraFreeViewJoystickInput : public CameraFreeViewInputBase {
  public:
    explicit CameraFreeViewJoystickInput(const platform::World& world) : _world(&world) {}
    float speedMultiplierX = 8.0f;
    float speedMultiplierZ = 7.0f;
    void GetInput(const platform::PlayerInput* input) override;

  private:
    const platform::World* _world;
};

/// Edge scrolling: +-speedMultiplier on an axis while the mouse is within zoneSize pixels of
/// that screen edge, only while isFreeView.
class CameraFreeViewMouseInput : public CameraFreeViewInputBase {
  public:
    explicit CameraFreeViewMouseInput(const platform::World& world) : _world(&world) {}
    float zoneSize = 20.0f;  ///< pixels
    float speedMultiplier = 20.0f;
    void GetInput(const platform::PlayerInput* input) override;

  private:
    const platform::World* _world;
};

/// Only while isFreeView: with exactly one touch and nothing selected it keeps that touch
/// (values unchanged); otherwise both values become 0.
class CameraFreeViewTouchInput : public CameraFreeViewInputBase {
  public:
    explicit CameraFreeViewTouchInput(const platform::World& world) : _world(&world) {}
    platform::ui::Touch touch;  ///< the last captured touch
    void GetInput(const platform::PlayerInput* input) override;

  private:
    const platform::World* _world;
};

}  // namespace VYR::Camera
