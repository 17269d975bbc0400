/*
 * Keeps the zoom level within the setting's limits and remembers the level that RestoreZoom
 * returns to. Only ZoomBy updates that memory after construction, so a ZoomOutMax followed by
 * RestoreZoom undoes the jump. The limits are read from the setting at each clamp, so changed
 * limits apply from the next zoom.
 */
#include "camera/CameraZoomCapability.h"

#include <algorithm>

#include "camera/CameraZoomInputs.h"
#include "platform/scene/world.h"

namespace VYR::Camera {

CameraZoomCapability::CameraZoomCapability(const platform::World& world,
                                           platform::PlatformKind device,
                                           const CameraSetting& setting)
    : _zoomInput(ZoomInputFor(world, device)), _cameraSetting(&setting) {
    _previousZoomValue = _zoomValue;
}

float CameraZoomCapability::Clamped(float value) const {
    return std::clamp(value, _cameraSetting->minimunZoom, _cameraSetting->maximumZoom);
}

// With limits of -5 and 5, one level out from 5 remembers 6 but leaves the level at 5; RestoreZoom
// clamps the 6 again.
void CameraZoomCapability::ZoomBy(float levels) {
    _zoomValue += levels;
    _previousZoomValue = _zoomValue;
    _zoomValue = Clamped(_zoomValue);
}

void CameraZoomCapability::ZoomOutMax() {
    _zoomValue = Clamped(_cameraSetting->maximumZoom);
}

void CameraZoomCapability::RestoreZoom() {
    _zoomValue = Clamped(_previousZoomValue);
}

std::unique_ptr<ICameraZoomInput> ZoomInputFor(const platform::World& world,
                                               platform::PlatformKind kind) {
    using platform::PlatformKind;
    if (kind == PlatformKind::Android || kind == PlatformKind::IPhone ||
        kind == PlatformKind::Desktop)
        return std::make_unique<CameraZoomTouchInput>(world);
    return std::make_unique<CameraZoomMouseInput>();
}

}  // namespace VYR::Camera
