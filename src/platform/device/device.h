// What the game may ask of the device it runs on.
#pragma once

namespace platform {

enum class PlatformKind { Desktop, Headless, Android, IPhone };
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class ScreenOrientation { Portrait, LandscapeLeft };

struct Device {
    PlatformKind platform = PlatformKind::Headless;
    /// Frames per second the window aims for (-1: as fast as the display allows).
    int targetFrameRate = 60;
    /// Index into the quality levels (0 lowest; render/render_quality.h says what each draws).
    int qualityLevel = 5;
    int qualityLevelCount = 6;
    /// 0..1, or -1 when unknown.
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    /// The orientation the game asks for; only a phone turns its screen (a desktop window has
    /// none and ignores it).
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    /// Set by the game to end the run (the window closes after the current frame).
    bool quitRequested = false;
    /// Asynchronous texture upload: milliseconds per frame, ring buffer in MB, and whether the
    /// buffer persists between loads. Kept as a loader sets them; this platform's renderer
    /// uploads its meshes at the first draw and reads none of them.
    int asyncUploadTimeSlice = 2;
    int asyncUploadBufferSize = 4;
    bool asyncUploadPersistentBuffer = false;
};

}  // namespace platform
