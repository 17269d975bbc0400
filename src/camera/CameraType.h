// The camera modes, stored in "CameraPositionPref" as these integers.
#pragma once

#include <cstdint>
#include <string_view>

namespace VYR::Camera {

enum class CameraType : std::int32_t { FixedCentered = 0, FixedOffset = 1, FreeView = 2 };

/// A stored integer as a mode; values other than 0, 1 and 2 stay as they are (they freeze the
/// camera like FreeView).
inline CameraType CameraTypeFromStored(std::int32_t stored) {
    return static_cast<CameraType>(stored);
}

inline std::string_view CameraTypeName(CameraType type) {
    switch (type) {
        case CameraType::FixedCentered:
            return "FixedCentered";
        case CameraType::FixedOffset:
            return "FixedOffset";
        case CameraType::FreeView:
            return "FreeView";
    }
    return "Unknown";
}

}  // namespace VYR::Camera
