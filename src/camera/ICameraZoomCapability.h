// The zoom level of the camera and the pinch / mouse readers that change it.
//
// The zoom level is a number of steps between the setting's minimunZoom and maximumZoom
// (0 at the start): ZoomIn lowers it (the camera comes closer), ZoomOut raises it. The rig's
// placement moves the camera along its view direction by CameraSetting::zoomStep per level.
#pragma once

#include <memory>

namespace VYR::Camera {

struct CameraSetting;
class ICameraZoomCapability;

class ICameraZoomInput {
  public:
    virtual ~ICameraZoomInput() = default;
    virtual bool isZooming() const = 0;
    /// Called every frame by the rig.
    virtual void CheckForInput(ICameraZoomCapability& cameraZoomCapability) = 0;
};

class ICameraZoomCapability {
  public:
    virtual ~ICameraZoomCapability() = default;
    virtual ICameraZoomInput* zoomInput() const = 0;
    virtual void SetZoomInput(std::unique_ptr<ICameraZoomInput> input) = 0;
    virtual float zoomValue() const = 0;
    virtual void SetZoomValue(float value) = 0;
    virtual const CameraSetting& cameraSetting() const = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void ZoomOutMax() = 0;
    virtual void RestoreZoom() = 0;
};

}  // namespace VYR::Camera
