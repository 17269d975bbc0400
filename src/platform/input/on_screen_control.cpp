/*
 * Forwards a component's values to one control path and remembers in actuated_ whether the last
 * successful write was non-zero, which tells ResetControl if a zero still has to be sent. Both
 * warnings share warned_, so a component warns once until its path changes.
 */
#include "platform/input/on_screen_control.h"

#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {

void OnScreenControl::SetControlPath(std::string path) {
    if (path == controlPath_) return;
    // Must run before the assignment: the zero has to go to the old path, or that control would
    // stay held.
    ResetControl();
    controlPath_ = std::move(path);
    warned_ = false;
}

void OnScreenControl::SendValueToControl(glm::vec2 value) {
    InputSystem* system = System();
    if (!system) return;
    if (!system->WriteControl(controlPath_, value)) {
        if (!warned_)
            Log::Warning("On-screen control on '" + gameObject().Name() +
                         "' could not write to its control path '" + controlPath_ + "'");
        warned_ = true;
        return;
    }
    actuated_ = value != glm::vec2(0.0f);
}

void OnScreenControl::OnDisable() {
    ResetControl();
}

InputSystem* OnScreenControl::System() {
    InputSystem* system = world().GetService<InputSystem>();
    if (!system && !warned_) {
        Log::Warning("On-screen control on '" + gameObject().Name() +
                     "': the world has no InputSystem");
        warned_ = true;
    }
    return system;
}

void OnScreenControl::ResetControl() {
    if (!actuated_) return;
    actuated_ = false;
    if (InputSystem* system = world().GetService<InputSystem>())
        system->WriteControl(controlPath_, glm::vec2(0.0f));
}

}  // namespace platform
