// The placement calculator: where the camera rig stands on each physics step, from the mode,
// the followed target, the camera-stick values and the clamps; then the zoom along the view.
//
// Notation: T the target's position, c = GetFixedCenteredDistance(), H = cameraDefaultHeight,
// dt the step; "mirrored" is the local player's HEAVEN view (rotated 180 degrees, so every stick
// direction is negated on the ground).
//   FixedCentered  stick held: x +-= h dt, z +-= v dt (pans at h, v units per second);
//                  released: x = T.x -+ c.x, z = T.z - c.y, y = H (back on the target at once)
//   FixedOffset    the last non-zero stick value (h, v) is kept as an offset from the target
//                  until a double tap on the map clears it (from the next step on)
//   FreeView, any other value: the position stays
//   always         x and z clamped to clampOnX, clampOnZ
// The rig then stands at ZoomedPosition(desired): moved along its view by the zoom level.
#pragma once

#include <glm/vec3.hpp>

#include "camera/CameraType.h"
#include "platform/refs/ref.h"

namespace platform {
class Transform;
}

namespace VYR::Camera {

struct CameraSetting;
class ICameraFreeViewInput;
class ICameraZoomInput;
class ICameraZoomCapability;

class CameraDesiredPosition {
  public:
    /// Every argument must outlive the calculator (the rig owns them).
    CameraDesiredPosition(const CameraSetting& setting, ICameraFreeViewInput& freeViewInput,
                          ICameraZoomInput* zoomInput, ICameraZoomCapability& zoomCapability);

    /// The next position for `target` (null: the target's position is taken as the origin);
    /// keeps it as desiredPosition. `dt`: the physics step, seconds.
    glm::vec3 DesiredPosition(CameraType cameraType, platform::Transform* target, float dt);

    /// `desired` moved along the view direction `viewForward` (unit) by the zoom level times
    /// zoomStep (positive levels back, away from the ground), so the middle of the view stays
    /// on the same ground point; the clamps hold for `desired`.
    glm::vec3 ZoomedPosition(const glm::vec3& desired, const glm::vec3& viewForward) const;

    /// A double tap on the map seen this frame: the FixedOffset offset is cleared after the next
    /// FixedOffset step (a tap that lands on a frame without a physics step is not lost).
    void RequestRecentre() { _recentreRequested = true; }

    glm::vec3 desiredPosition() const { return _desiredPosition; }
    /// Starts from `p`, clamped; returns what was kept.
    glm::vec3 SetDesiredPosition(const glm::vec3& p) { return _desiredPosition = Clamped(p); }
    platform::Transform* focusedTarget() const { return _focusedTarget; }
    float moveX() const { return _moveX; }
    float moveZ() const { return _moveZ; }
    bool isZoomRestored() const { return _isZoomRestored; }

  private:
    glm::vec3 Clamped(glm::vec3 p) const;

    platform::Transform* _focusedTarget = nullptr;
    ICameraFreeViewInput* _myCameraFreeViewInput;
    ICameraZoomInput* _myZoomInput;
    ICameraZoomCapability* _cameraZoomCapability;
    const CameraSetting* _myCameraSetting;
    glm::vec3 _desiredPosition{0.0f};
    bool _isZoomRestored = true;
    float _moveX = 0.0f;
    float _moveZ = 0.0f;
    bool _recentreRequested = false;
};

}  // namespace VYR::Camera
