// Captures the launch direction of the player's hero from the aiming stick.
//
//   start                  AbilityLaunchDirection = the hero's facing (forward x, forward z)
//   a slot's action starts _abilityDirection = (0, 0)
//   "abilityTargetting"    performs: _isJoystickUsed = true, _abilityDirection = its value
//   a slot's action ends   without aiming, (0, 0); AbilityLaunchDirection = _abilityDirection
//                          (the hero's setter negates it for HEAVEN and turns (0, 0) into the
//                          facing), _isJoystickUsed = false
// The slots listened to are the hero's ability slots (set before the component starts); their
// button actions are added to the hero's PlayerInput map when missing.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "actors/abilities/VYR_SO_AbilityInput.h"
#include "actors/hero/VYR_Hero_Actor.h"
#include "platform/input/player_input.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Input {

class VYR_Hero_AbilityInput_Controller final : public platform::Component {
  public:
    // --- authored
    std::vector<std::shared_ptr<const VYR_SO_AbilityInput>> _inputSOs;

    glm::vec2 AbilityDirection() const { return _abilityDirection; }
    bool IsJoystickUsed() const { return _isJoystickUsed; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    platform::Ref<Actor::Hero::VYR_Hero_Actor> _heroActor;
    platform::Ref<platform::PlayerInput> _playerInput;
    glm::vec2 _abilityDirection{0.0f};
    bool _isJoystickUsed = false;
};

}  // namespace VYR::Input
