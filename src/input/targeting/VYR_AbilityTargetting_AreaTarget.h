// The area indicator: as the directional one, and each aim update also moves the target marker
// (a child of the indicator) out along the indicator's own axis: its local y becomes
// -0.5 x the aim's length, half a local unit at full deflection. TargetPosition is the marker's
// world position after the last update.
#pragma once

#include "input/targeting/VYR_AbilityTargetting_Controller.h"

namespace VYR::Input {

class VYR_AbilityTargetting_AreaTarget final : public VYR_Abs_AbilityTargetting {
  public:
    platform::Ref<platform::GameObject> _targetDisplay;

    glm::vec3 TargetPosition() const { return _lastRecordedPosition; }
    /// One aim update (what the action's performed notification runs).
    void Aim(glm::vec2 aim);

  protected:
    void OnEnable() override;

  private:
    glm::vec3 _lastRecordedPosition{0.0f};
};

}  // namespace VYR::Input
