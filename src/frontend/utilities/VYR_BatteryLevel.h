// The battery indicator: at once and then every `_batteryCheckInterval` seconds (a new
// physics-step routine per check) the fill shows the battery level, coloured
// `_dischargedColor` below `_lowBatteryThreshold` and `_chargedColor` from it on, and the
// charging icon shows only while the battery charges. Checks stop while it is disabled. On a
// machine without a battery the indicator hides itself.
#pragma once

#include <glm/vec4.hpp>

#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Frontend {

class VYR_BatteryLevel : public platform::Component {
  public:
    platform::Ref<platform::ui::Image> _batteryFillImage;
    glm::vec4 _chargedColor{0.45f, 0.85f, 0.40f, 1.0f};
    glm::vec4 _dischargedColor{0.92f, 0.25f, 0.20f, 1.0f};
    platform::Ref<platform::ui::Image> _batteryChargeImage;
    float _lowBatteryThreshold = 0.15f;
    float _batteryCheckInterval = 5.0f;

    /// Reads the battery now and shows what it reads.
    void CheckBattery();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::Routine _CheckAfterInterval();
    platform::RoutineHandle _routine;
};

}  // namespace VYR::Frontend
