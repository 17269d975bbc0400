// The area indicator: as the directional one, and each aim update also moves the target marker
// (a child of the indicator) out along the indicator's own axis: its local y becomes
// -0.5 x the aim's length, half a local unit at full deflection. TargetPosition is the marker's
// world position after the last update.
// AimedTargetPosition is what a cast should land on: the marker's position at the last aim of
// this press, unset when the press was a tap (no aim since it began) or only recentred the stick
// (the stick going back to (0, 0) as the finger lifts is not an aim).
#pragma once

#include <optional>

#include "input/targeting/VYR_AbilityTargetting_Controller.h"

namespace VYR::Input {

class VYR_AbilityTargetting_AreaTarget final : public VYR_Abs_AbilityTargetting {
  public:
    platform::Ref<platform::GameObject> _targetDisplay;

    glm::vec3 TargetPosition() const { return _lastRecordedPosition; }
    std::optional<glm::vec3> AimedTargetPosition() const { return _aimedPosition; }
    /// One aim update (what the action's performed notification runs).
    void Aim(glm::vec2 aim);

  protected:
    void OnEnable() override;

  private:
    glm::vec3 _lastRecordedPosition{0.0f};
    std::optional<glm::vec3> _aimedPosition;
};

}  // namespace VYR::Input
