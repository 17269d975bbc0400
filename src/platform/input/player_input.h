// The player-input component: holds a player's action map (the hero carries it, so code on the
// hero's children finds it with GetComponentInParent<PlayerInput>()).
//
// The map is enabled on the world's InputSystem while the component is enabled.
#pragma once

#include <string_view>

#include "platform/input/input_action_map.h"
#include "platform/scene/component.h"

namespace platform {

class PlayerInput : public Component {
  public:
    InputActionMap& Actions() { return actions_; }
    const InputActionMap& Actions() const { return actions_; }
    InputAction* FindAction(std::string_view name) const { return actions_.FindAction(name); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    InputActionMap actions_;
};

}  // namespace platform
