/*
 * Checks a requested camera mode and stick sensitivity as a pair, taking whichever is absent from
 * the stored preferences, and writes the two only after every check has passed.
 */
#include "camera/CameraPreferences.h"

#include "core/settings/PlayerPreferences.h"

namespace VYR::Camera {

platform::Status StoreCameraSettings(PlayerPreferences& preferences, std::optional<CameraType> mode,
                                     std::optional<std::int32_t> sensitivity) {
    using platform::Status;
    if (!mode && !sensitivity) return Status::Success();
    // Without a mode argument the stored one decides the checks below: a sensitivity of 5 passed
    // alone is refused while 1 (FixedOffset) is stored, and a stored 2 (FreeView) is refused
    // whatever the sensitivity.
    const CameraType m =
        mode.value_or(CameraTypeFromStored(preferences.GetInt(PreferenceKeys::CameraPositionPref)));
    if (m != CameraType::FixedCentered && m != CameraType::FixedOffset)
        return Status::Failure("the camera mode must be FixedCentered or FixedOffset");
    if (sensitivity && (*sensitivity < 0 || *sensitivity > kMaxCameraSensitivity))
        return Status::Failure("the camera sensitivity must be a whole number from 0 to " +
                               std::to_string(kMaxCameraSensitivity));
    if (m == CameraType::FixedOffset && sensitivity && *sensitivity != 1)
        return Status::Failure(
            "the offset camera mode uses a sensitivity of 1; choose the centered mode to set "
            "another");
    // Switching to FixedOffset without a sensitivity still replaces a stored 7 by 1.
    const std::int32_t s =
        m == CameraType::FixedOffset
            ? 1
            : sensitivity.value_or(preferences.GetInt(PreferenceKeys::CameraJoystickSensitivity));
    if (!preferences.SetCameraPositionPreference(static_cast<std::int32_t>(m)) ||
        !preferences.SetCameraJoystickSensitivityPreference(s))
        return Status::Failure("the preferences could not be written to " +
                               preferences.File().string());
    return Status::Success();
}

}  // namespace VYR::Camera
