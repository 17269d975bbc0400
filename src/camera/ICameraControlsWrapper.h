// The camera rig as the HUD buttons, the settings and the minimap see it.
#pragma once

#include <glm/vec3.hpp>

#include "camera/CameraType.h"
#include "core/types/Enums.h"

namespace platform {
class Transform;
}

namespace VYR::Camera {

struct CameraSetting;
class CameraDesiredPosition;
class CameraTypeSetting;
class ICameraFreeViewInput;
class ICameraZoomCapability;

class ICameraControlsWrapper {
  public:
    virtual ~ICameraControlsWrapper() = default;

    virtual glm::vec3 desiredPosition() const = 0;
    virtual void SetDesiredPosition(const glm::vec3& position) = 0;
    virtual platform::Transform* focusedTarget() const = 0;
    virtual void SetFocusedTarget(platform::Transform* target) = 0;
    /// Null until InitializeCamera.
    virtual CameraDesiredPosition* cameraDesiredPosition() const = 0;
    virtual const CameraSetting& cameraSetting() const = 0;
    virtual CameraType currentCameraType() const = 0;
    virtual void SetCurrentCameraType(CameraType type) = 0;
    /// Null until InitializeCamera.
    virtual ICameraZoomCapability* cameraZoomCapability() const = 0;
    virtual ICameraFreeViewInput* cameraFreeViewInput() const = 0;

    virtual void InitCameraPosition(::Team localPlayerTeam) = 0;
    /// Mode := setting's cameraType, stored.
    virtual void ChangeCameraSetting(const CameraTypeSetting& cameraTypeSetting) = 0;
    /// Mode := `cameraType`, stored.
    virtual void ChangeCameraType(CameraType cameraType) = 0;
    /// Mode := the stored "CameraPositionPref" (0 when absent); nothing stored.
    virtual void RestoreCameraToSaved() = 0;
    /// FixedCentered, stores 0.
    virtual void ChangeCameraToCentered() = 0;
    /// FreeView, not stored.
    virtual void ChangeCameraToFreeView() = 0;
    /// FixedOffset, stores 1.
    virtual void ChangeCameraToOffsetted() = 0;
};

}  // namespace VYR::Camera
