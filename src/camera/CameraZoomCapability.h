// The zoom-level holder the rig creates with its setting.
#pragma once

#include <memory>

#include "camera/CameraSetting.h"
#include "camera/ICameraZoomCapability.h"
#include "platform/device/device.h"

namespace platform {
class World;
}

namespace VYR::Camera {

class CameraZoomCapability : public ICameraZoomCapability {
  public:
    /// `setting` must outlive the holder. The reader (ZoomInputFor) suits `device`.
    CameraZoomCapability(const platform::World& world, platform::PlatformKind device,
                         const CameraSetting& setting);

    ICameraZoomInput* zoomInput() const override { return _zoomInput.get(); }
    void SetZoomInput(std::unique_ptr<ICameraZoomInput> input) override {
        _zoomInput = std::move(input);
    }
    float zoomValue() const override { return _zoomValue; }
    void SetZoomValue(float value) override { _zoomValue = value; }
    const CameraSetting& cameraSetting() const override { return *_cameraSetting; }
    float previousZoomValue() const { return _previousZoomValue; }

    void ZoomIn() override { ZoomBy(-1.0f); }
    void ZoomOut() override { ZoomBy(1.0f); }
    /// Moves by `levels` (negative: closer), remembering the unclamped value, then clamps. The
    /// mouse wheel zooms through it by mouseScrollZoomScale per notch.
    void ZoomBy(float levels);
    void ZoomOutMax() override;
    void RestoreZoom() override;

  private:
    float Clamped(float value) const;

    std::unique_ptr<ICameraZoomInput> _zoomInput;
    float _zoomValue = 0.0f;
    const CameraSetting* _cameraSetting;
    float _previousZoomValue = 0.0f;
};

/// The zoom reader for a kind of device: the pinch one on phones and on the desktop (touch
/// screens and SDL fingers reach the window), the mouse one elsewhere (headless).
std::unique_ptr<ICameraZoomInput> ZoomInputFor(const platform::World& world,
                                               platform::PlatformKind kind);

}  // namespace VYR::Camera
