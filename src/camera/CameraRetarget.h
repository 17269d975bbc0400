// The minimap's hold on the camera: while the player drags on the minimap the rig follows a
// drag point in FixedCentered; afterwards the previous target comes back and the previous mode
// is restored through ChangeCameraType (which stores it).
//
//   CameraRetarget hold(rig, &dragPoint.transform());  ... hold.Release();
#pragma once

#include "camera/CameraType.h"
#include "camera/ICameraControlsWrapper.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Camera {

class CameraRetarget {
  public:
    /// Swaps the rig's target for `point` and its mode for FixedCentered.
    CameraRetarget(ICameraControlsWrapper& rig, platform::Transform* point);
    ~CameraRetarget() { Release(); }
    CameraRetarget(const CameraRetarget&) = delete;
    CameraRetarget& operator=(const CameraRetarget&) = delete;

    /// Restores the target and the mode (once; later calls do nothing; nothing once the rig is
    /// gone, as at the end of a scene).
    void Release();
    bool IsHeld() const { return _held; }

  private:
    platform::Ref<ICameraControlsWrapper> _rig;
    bool _held = true;
    platform::Ref<platform::GameObject> _previousTarget;
    CameraType _previousType;
};

}  // namespace VYR::Camera
