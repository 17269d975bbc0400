// The machine's battery: a power source read on demand. On Linux the first battery under
// /sys/class/power_supply ("type" Battery: "capacity" in percent and "status"); a machine with
// none (a desktop, a container) reads as not present. Tests hand the service a stand-in source.
//
//   const platform::BatteryReading now = platform::Battery::Of(world).Read();
#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace platform {

struct BatteryReading {
    bool present = false;
    /// 0..1 (meaningful when present).
    float level = 0.0f;
    BatteryStatus status = BatteryStatus::Unknown;
};

class PowerSource {
  public:
    virtual ~PowerSource() = default;
    virtual BatteryReading Read() const = 0;
};

/// The batteries the kernel lists under `root`.
class SysfsPowerSource : public PowerSource {
  public:
    explicit SysfsPowerSource(std::filesystem::path root = "/sys/class/power_supply")
        : root_(std::move(root)) {}
    BatteryReading Read() const override;

  private:
    std::filesystem::path root_;
};

class Battery : public WorldService {
  public:
    /// The world's battery (added on first use, reading the system's power source).
    static Battery& Of(World& world);
    explicit Battery(std::unique_ptr<PowerSource> source) : source_(std::move(source)) {}

    void SetSource(std::unique_ptr<PowerSource> source) { source_ = std::move(source); }
    BatteryReading Read() const { return source_ ? source_->Read() : BatteryReading{}; }

  private:
    std::unique_ptr<PowerSource> source_;
};

}  // namespace platform
