/*
 * Shows one battery reading at a time and keeps itself going through a chain of one-shot routines.
 * Each waits, checks and starts its successor, so the interval is read anew for every wait.
 */
#include "frontend/utilities/VYR_BatteryLevel.h"

#include "platform/device/battery.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Frontend {

void VYR_BatteryLevel::OnEnable() {
    CheckBattery();
    // The check may just have deactivated this object, in which case no routine must be started.
    if (IsActiveAndEnabled())
        _routine = StartRoutine(platform::Segment::Physics, _CheckAfterInterval());
}

void VYR_BatteryLevel::OnDisable() {
    _routine.Stop();
}

void VYR_BatteryLevel::CheckBattery() {
    const platform::BatteryReading battery = platform::Battery::Of(world()).Read();
    if (!battery.present) {
        gameObject().SetActive(false);
        return;
    }
    if (platform::ui::Image* fill = _batteryFillImage.Get()) {
        fill->SetFillAmount(battery.level);
        // The comparison is strict: with a threshold of 0.15, a level of 0.14 is discharged and
        // 0.15 is charged.
        fill->SetColor(battery.level < _lowBatteryThreshold ? _dischargedColor : _chargedColor);
    }
    if (platform::ui::Image* charge = _batteryChargeImage.Get())
        charge->gameObject().SetActive(battery.status == platform::BatteryStatus::Charging);
}

platform::Routine VYR_BatteryLevel::_CheckAfterInterval() {
    co_await platform::WaitSeconds{_batteryCheckInterval};
    CheckBattery();
    if (IsActiveAndEnabled())
        _routine = StartRoutine(platform::Segment::Physics, _CheckAfterInterval());
}

}  // namespace VYR::Frontend
