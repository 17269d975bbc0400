/*
 * Computes the camera's base position from mode, target and stick, and separately the zoomed
 * position derived from it. The base position persists between steps: panning adds to it, and
 * FreeView leaves it in place. The FixedOffset offset persists too, even while another mode is
 * active. Zoom is not written back into either.
 */
#include "camera/CameraDesiredPosition.h"

#include <algorithm>

#include "camera/CameraSetting.h"
#include "camera/ICameraFreeViewInput.h"
#include "camera/ICameraZoomCapability.h"
#include "platform/scene/transform.h"

namespace VYR::Camera {

CameraDesiredPosition::CameraDesiredPosition(const CameraSetting& setting,
                                             ICameraFreeViewInput& freeViewInput,
                                             ICameraZoomInput* zoomInput,
                                             ICameraZoomCapability& zoomCapability)
    : _myCameraFreeViewInput(&freeViewInput),
      _myZoomInput(zoomInput),
      _cameraZoomCapability(&zoomCapability),
      _myCameraSetting(&setting) {}

glm::vec3 CameraDesiredPosition::DesiredPosition(CameraType cameraType, platform::Transform* target,
                                                 float dt) {
    _focusedTarget = target;
    const CameraSetting& s = *_myCameraSetting;
    const glm::vec3 t = target ? target->Position() : glm::vec3(0.0f);
    const glm::vec2 c = s.GetFixedCenteredDistance();
    const float side = s.IsMirrored() ? -1.0f : 1.0f;  // ground direction of a stick push
    const float h = _myCameraFreeViewInput->horizontalInput();
    const float v = _myCameraFreeViewInput->verticalInput();
    glm::vec3& p = _desiredPosition;
    switch (cameraType) {
        case CameraType::FixedCentered:
            // The test is for exact zero, so even a tiny stick value counts as held and stops the
            // camera from returning to the target.
            if (h != 0.0f || v != 0.0f) {
                // With h = 8 and dt = 0.02 the camera moves 0.16 along x, or -0.16 when mirrored.
                p.x += side * h * dt;
                p.z += side * v * dt;
            } else {
                p = glm::vec3(t.x - side * c.x, s.cameraDefaultHeight, t.z - c.y);
            }
            _myCameraFreeViewInput->SetIsFreeView(false);
            // Dropped here so that an old tap cannot clear the offset after a later switch to
            // FixedOffset.
            _recentreRequested = false;
            break;
        case CameraType::FixedOffset:
            if (h != 0.0f || v != 0.0f) {
                // The stick value replaces the offset and is not scaled by dt: h = 8 means 8 units
                // from the target, however long it is held.
                _moveX = h;
                _moveZ = v;
            }
            p = glm::vec3(t.x + side * (_moveX - c.x), s.cameraDefaultHeight,
                          t.z + side * _moveZ - c.y);
            // Cleared after the position was computed, so this step still shows the old offset.
            if (_recentreRequested) {
                _moveX = _moveZ = 0.0f;
                _recentreRequested = false;
            }
            _myCameraFreeViewInput->SetIsFreeView(false);
            break;
        default:
            _recentreRequested = false;
            break;
    }
    // p refers to _desiredPosition, so the clamped value is what the next pan starts from. Pushing
    // against an edge builds up no overshoot, and reversing the stick moves the camera at once.
    p = Clamped(p);
    return p;
}

glm::vec3 CameraDesiredPosition::ZoomedPosition(const glm::vec3& desired,
                                                const glm::vec3& viewForward) const {
    // Not clamped again: a clamp here would slide the view sideways at the map's edge (zooming
    // out in the base would push the hero off the bottom of the screen). The zoom keeps the
    // same ground point in the middle of the view.
    const float back = _cameraZoomCapability->zoomValue() * _myCameraSetting->zoomStep;
    // With level 2, zoomStep 1.5 and forward (0, -0.8, 0.6), back is 3 and the camera moves by (0,
    // 2.4, -1.8).
    return desired - viewForward * back;
}

glm::vec3 CameraDesiredPosition::Clamped(glm::vec3 p) const {
    const CameraSetting& s = *_myCameraSetting;
    // std::clamp requires min <= max, so the setting's ranges must be ordered. Height is left
    // alone.
    p.x = std::clamp(p.x, s.clampOnX.min, s.clampOnX.max);
    p.z = std::clamp(p.z, s.clampOnZ.min, s.clampOnZ.max);
    return p;
}

}  // namespace VYR::Camera
