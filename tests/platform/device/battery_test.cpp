// The system's power source reads the first battery the kernel lists (capacity in percent and
// charging state) and reports none where there is no battery.
#include "platform/device/battery.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The process id keeps test programs running at the same time apart, and `name` keeps the tests of
// one program apart. Anything left by an earlier process with the same id is removed first, so a
// test sees only the supplies it writes.
std::filesystem::path Folder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (std::string("vyr_power_") + name + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Lays out one supply the way Linux does in sysfs: a folder with a small text file per property,
// each ending in a newline. A null capacity or status leaves that file out.
void Supply(const std::filesystem::path& root, const char* name, const char* type,
            const char* capacity, const char* status) {
    std::filesystem::create_directories(root / name);
    std::ofstream(root / name / "type") << type << "\n";
    if (capacity) std::ofstream(root / name / "capacity") << capacity << "\n";
    if (status) std::ofstream(root / name / "status") << status << "\n";
}

}  // namespace

TEST(SysfsPowerSource, ReadsTheFirstBattery) {
    const auto root = Folder("battery");
    Supply(root, "AC", "Mains", nullptr, nullptr);
    Supply(root, "BAT0", "Battery", "42", "Charging");
    const platform::BatteryReading r = platform::SysfsPowerSource(root).Read();
    EXPECT_TRUE(r.present);
    // The mains entry is passed over by its type, and the 42 percent becomes 0.42.
    EXPECT_FLOAT_EQ(r.level, 0.42f);
    EXPECT_EQ(r.status, platform::BatteryStatus::Charging);
}

TEST(SysfsPowerSource, AMachineWithoutABatteryHasNone) {
    const auto root = Folder("mains");
    Supply(root, "AC", "Mains", nullptr, nullptr);
    Supply(root, "BAT1", "Battery", "unknown", "Full");  // no capacity: tells nothing
    EXPECT_FALSE(platform::SysfsPowerSource(root).Read().present);
    // A root that does not exist reads as no battery too, not as an error.
    EXPECT_FALSE(platform::SysfsPowerSource(root / "missing").Read().present);
}
