// Base of on-screen controls: components that feed a control of the InputSystem (a virtual
// stick or button) from UI pointer events, so actions bound to that path see them like any
// device. Subclasses call SendValueToControl.
//
// When the component is disabled, or its path changes, a control it left actuated is written
// back to zero, so an action never stays held by a control that has gone away.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/component.h"

namespace platform {

class InputSystem;

class OnScreenControl : public Component {
  public:
    /// Path of the control this component writes (for example "<VirtualStick>/movement").
    const std::string& ControlPath() const { return controlPath_; }
    void SetControlPath(std::string path);

  protected:
    /// Writes to the control now (actions update inside this call). Ignored with a warning
    /// (once) if the world has no InputSystem or the path is malformed.
    void SendValueToControl(glm::vec2 value);
    void SendValueToControl(float value) { SendValueToControl(glm::vec2(value, 0.0f)); }

    void OnDisable() override;

  private:
    InputSystem* System();
    void ResetControl();

    std::string controlPath_;
    bool actuated_ = false;  // last value written was non-zero
    bool warned_ = false;
};

}  // namespace platform
