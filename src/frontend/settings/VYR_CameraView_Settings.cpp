/*
 * Loads the stored camera mode and sensitivity into the controls, applies mode changes at once and
 * writes both values back when the component is disabled. Start must have run before anything is
 * written back. _setCameraModeValue carries the mode from Start or the last switch to that final
 * write, while the sensitivity is read from the slider itself.
 */
#include "frontend/settings/VYR_CameraView_Settings.h"

#include "camera/CameraControlsWrapper.h"
#include "core/settings/PlayerPreferences.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_CameraView_Settings::Start() {
    const std::int32_t mode = PlayerPreferences::Read(world(), PreferenceKeys::CameraPositionPref);
    // The controls are filled without notifying, so loading the stored values does not act as a
    // player's choice.
    if (platform::ui::Slider* s = _cameraSlider.Get())
        s->SetValueWithoutNotify(static_cast<float>(
            PlayerPreferences::Read(world(), PreferenceKeys::CameraJoystickSensitivity)));
    _setCameraModeValue = mode;
    isfreeView = mode == 0;
    isFixedView = !isfreeView;
    if (platform::ui::Toggle* t = _freeViewToggle.Get()) t->SetIsOnWithoutNotify(isfreeView);
    if (platform::ui::Toggle* t = _fixedViewToggle.Get()) t->SetIsOnWithoutNotify(isFixedView);
    if (platform::GameObject* o = _cameraSensitivitySlider.Get()) o->SetActive(isfreeView);
    _started = true;
}

void VYR_CameraView_Settings::SwitchCamera(int mode) {
    const auto type = static_cast<Camera::CameraType>(mode);
    // In a match the rig switches and stores the mode; in the menus there is no rig and the
    // mode is stored for the next match.
    if (Camera::CameraControlsWrapper* rig = Camera::CameraControlsWrapper::Instance(world()))
        rig->ChangeCameraType(type);
    else if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        (void)prefs->SetCameraPositionPreference(mode);
    // Remembered on both paths, so that closing the panel stores this mode and not the one read at
    // start.
    _setCameraModeValue = mode;
}

void VYR_CameraView_Settings::CameraFreeView(bool on) {
    // Only the toggle being switched on selects a mode; an off call is ignored, so it cannot undo
    // the other toggle's choice.
    if (!on) return;
    SwitchCamera(static_cast<int>(Camera::CameraType::FixedCentered));
    if (platform::GameObject* o = _cameraSensitivitySlider.Get()) o->SetActive(true);
}

void VYR_CameraView_Settings::CameraFixedView(bool on) {
    if (!on) return;
    SwitchCamera(static_cast<int>(Camera::CameraType::FixedOffset));
    // The slider itself is set to 1, because closing the panel stores whatever value it holds,
    // even while hidden.
    if (platform::ui::Slider* s = _cameraSlider.Get()) s->SetValue(1.0f);
    if (platform::GameObject* o = _cameraSensitivitySlider.Get()) o->SetActive(false);
}

void VYR_CameraView_Settings::SetCameraJoystickMode() {
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()))
        (void)prefs->SetCameraPositionPreference(_setCameraModeValue);
}

void VYR_CameraView_Settings::SetCameraJoystickSensitivity() {
    const platform::ui::Slider* s = _cameraSlider.Get();
    // The preference is an integer and the cast drops any fraction: 2.7 is stored as 2.
    if (PlayerPreferences* prefs = PlayerPreferences::Of(world()); prefs && s)
        (void)prefs->SetCameraJoystickSensitivityPreference(static_cast<std::int32_t>(s->Value()));
}

void VYR_CameraView_Settings::OnDisable() {
    // A panel built closed is disabled before it was ever shown: nothing to store then.
    if (!_started) return;
    SetCameraJoystickMode();
    SetCameraJoystickSensitivity();
}

}  // namespace VYR::Frontend
