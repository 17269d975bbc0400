// Runs `onPressed` when Escape goes down (once per press): the main menu quits with it, a match
// opens the settings panel.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace VYR::Frontend {

class EscapeKey : public platform::Component {
  public:
    static constexpr const char* kControl = "<Keyboard>/escape";

    std::function<void()> onPressed;

  protected:
    void Update() override;

  private:
    bool _wasDown = false;
};

}  // namespace VYR::Frontend
