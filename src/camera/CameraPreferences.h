// The camera's two stored settings, written the way the settings panel writes them when it
// closes: the mode, and the stick sensitivity, which the offset mode fixes at 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "camera/CameraType.h"
#include "platform/files/status.h"

namespace VYR {
class PlayerPreferences;
}

namespace VYR::Camera {

/// Largest stick sensitivity offered (the panel's slider range is 0..this).
inline constexpr std::int32_t kMaxCameraSensitivity = 10;

/// Stores `mode` (or keeps the stored one) and `sensitivity` (FixedOffset: always 1). A failure
/// says why nothing was stored: a mode other than the two following modes, a sensitivity
/// outside 0..kMaxCameraSensitivity, a sensitivity other than 1 for FixedOffset, or a file that
/// could not be written.
platform::Status StoreCameraSettings(PlayerPreferences& preferences, std::optional<CameraType> mode,
                                     std::optional<std::int32_t> sensitivity);

}  // namespace VYR::Camera
