/*
 * Borrows the camera rig for a temporary target: construction records the rig's target and mode
 * before replacing them, and the first release puts both back.
 */
#include "camera/CameraRetarget.h"

#include "camera/ICameraControlsWrapper.h"
#include "platform/scene/transform.h"

namespace VYR::Camera {

CameraRetarget::CameraRetarget(ICameraControlsWrapper& rig, platform::Transform* point)
    : _rig(&rig), _previousType(rig.currentCameraType()) {
    if (platform::Transform* previous = rig.focusedTarget())
        _previousTarget = platform::Ref<platform::GameObject>(&previous->gameObject());
    rig.SetFocusedTarget(point);
    rig.SetCurrentCameraType(CameraType::FixedCentered);
}

void CameraRetarget::Release() {
    if (!_held) return;
    // Cleared before the rig is looked up, so the hold counts as released even when the rig is
    // gone.
    _held = false;
    ICameraControlsWrapper* rig = _rig.Get();
    if (!rig) return;
    platform::GameObject* previous = _previousTarget.Get();
    rig->SetFocusedTarget(previous ? &previous->transform() : nullptr);
    rig->ChangeCameraType(_previousType);
}

}  // namespace VYR::Camera
