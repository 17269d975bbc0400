/*
 * Checks a requested camera mode and sensitivity together, fills in whichever is missing, then
 * writes both through the preferences object. All the checks come before the first write, so a
 * rejected request changes nothing.
 */
#include "camera/CameraPreferences.h"

#include "core/settings/PlayerPreferences.h"

namespace VYR::Camera {

std::string StoreCameraSettings(PlayerPreferences& preferences, std::optional<CameraType> mode,
                                std::optional<std::int32_t> sensitivity) {
    if (!mode && !sensitivity) return {};
    // A missing mode is taken from the preferences, so the checks below also apply to the stored
    // one. With FixedOffset stored, asking for sensitivity 5 alone is rejected.
    const CameraType m =
        mode.value_or(CameraTypeFromStored(preferences.GetInt(PreferenceKeys::CameraPositionPref)));
    if (m != CameraType::FixedCentered && m != CameraType::FixedOffset)
        return "the camera mode must be FixedCentered or FixedOffset";
    if (sensitivity && (*sensitivity < 0 || *sensitivity > kMaxCameraSensitivity))
        return "the camera sensitivity must be a whole number from 0 to " +
               std::to_string(kMaxCameraSensitivity);
    if (m == CameraType::FixedOffset && sensitivity && *sensitivity != 1)
        return "the offset camera mode uses a sensitivity of 1; choose the centered mode to "
               "set another";
    // FixedOffset writes 1 over the stored sensitivity, so a later switch to FixedCentered that
    // names no sensitivity keeps 1.
    const std::int32_t s =
        m == CameraType::FixedOffset
            ? 1
            : sensitivity.value_or(preferences.GetInt(PreferenceKeys::CameraJoystickSensitivity));
    if (!preferences.SetCameraPositionPreference(static_cast<std::int32_t>(m)) ||
        !preferences.SetCameraJoystickSensitivityPreference(s))
        return "the preferences could not be written to " + preferences.File().string();
    return {};
}

}  // namespace VYR::Camera
