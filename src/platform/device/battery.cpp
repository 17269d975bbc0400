/*
 * Reads the battery from small text files, one folder per power supply. SysfsPowerSource::Read
 * tries the folders in path order and returns the first battery with a usable capacity, or a
 * reading that is not present. Nothing is cached, so each read opens the files again.
 */
#include "platform/device/battery.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

namespace platform {

namespace {

// A file that is missing or cannot be opened gives an empty string, which the callers treat as no
// match or no number.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

BatteryStatus StatusNamed(const std::string& name) {
    if (name == "Charging") return BatteryStatus::Charging;
    if (name == "Discharging") return BatteryStatus::Discharging;
    if (name == "Not charging") return BatteryStatus::NotCharging;
    if (name == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

}  // namespace

BatteryReading SysfsPowerSource::Read() const {
    std::error_code error;
    std::vector<std::filesystem::path> supplies;
    // With the error code, a root that cannot be opened yields an empty listing instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root_, error))
        supplies.push_back(entry.path());
    std::sort(supplies.begin(), supplies.end());  // the same battery first on every read
    for (const std::filesystem::path& supply : supplies) {
        if (FirstLine(supply / "type") != "Battery") continue;
        const std::string capacity = FirstLine(supply / "capacity");
        int percent = 0;
        try {
            // Throws on empty text and on numbers too big for int; both end in the catch below.
            percent = std::stoi(capacity);
        } catch (const std::exception&) {
            continue;  // a battery that reports no capacity tells nothing
        }
        BatteryReading reading;
        reading.present = true;
        reading.level = std::clamp(percent, 0, 100) / 100.0f;
        // An unreadable status leaves the battery present, with status Unknown.
        reading.status = StatusNamed(FirstLine(supply / "status"));
        return reading;
    }
    return {};
}

Battery& Battery::Of(World& world) {
    // A Battery already in the world wins, so the system source is created only when there is
    // none.
    if (Battery* b = world.GetService<Battery>()) return *b;
    return world.AddService<Battery>(std::make_unique<SysfsPowerSource>());
}

}  // namespace platform
