// The settings panel's camera part: two toggles for the camera mode and the stick's
// sensitivity slider. The free-view toggle selects FixedCentered (the stick pans while held,
// at the slider's sensitivity); the fixed-view toggle selects FixedOffset, where the slider is
// hidden and the sensitivity fixed at 1. Mode and sensitivity are stored when the panel closes.
//
// The mode the panel stores starts as the stored one: closing the panel without touching a
// toggle keeps the player's mode (starting it at FixedCentered would reset an offset camera
// on every visit to the panel).
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace VYR::Frontend {

class VYR_CameraView_Settings : public platform::Component {
  public:
    platform::Ref<platform::ui::Toggle> _freeViewToggle;
    platform::Ref<platform::ui::Toggle> _fixedViewToggle;
    int _setCameraModeValue = 0;
    platform::Ref<platform::ui::Slider> _cameraSlider;
    platform::Ref<platform::GameObject> _cameraSensitivitySlider;
    bool isfreeView = false;
    bool isFixedView = false;

    void CameraFreeView(bool on);
    void CameraFixedView(bool on);
    /// Stores both settings now (what closing the panel does).
    void SetCameraJoystickMode();
    void SetCameraJoystickSensitivity();

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    void SwitchCamera(int mode);
    bool _started = false;
};

}  // namespace VYR::Frontend
