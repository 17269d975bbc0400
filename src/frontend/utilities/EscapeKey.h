// Runs `onPressed` when Escape goes down (once per press, however short: the key's action
// starts even when it is released within the same frame): the main menu quits with it, a
// match opens the settings panel.
#pragma once

#include <functional>

#include "platform/input/input_action_map.h"
#include "platform/scene/component.h"

namespace VYR::Frontend {

class EscapeKey : public platform::Component {
  public:
    static constexpr const char* kControl = "<Keyboard>/escape";

    std::function<void()> onPressed;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::InputActionMap _keys{"Escape"};
};

}  // namespace VYR::Frontend
