// What the game may ask of the device it runs on.
#pragma once

namespace platform {

enum class PlatformKind { Desktop, Headless, Android, IPhone };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct Device {
    PlatformKind platform = PlatformKind::Headless;
    /// Frames per second the window aims for (-1: as fast as the display allows).
    int targetFrameRate = 60;
    /// Index into the quality levels (0 lowest).
    int qualityLevel = 2;
    int qualityLevelCount = 3;
    /// 0..1, or -1 when unknown.
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
};

}  // namespace platform
