/*
 * Looks up the InputSystem at each enable, so one added to the world later is picked up only when
 * the component is enabled again; disabling needs no lookup.
 */
#include "platform/input/player_input.h"

#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {

void PlayerInput::OnEnable() {
    InputSystem* system = world().GetService<InputSystem>();
    if (!system) {
        Log::Warning("PlayerInput on '" + gameObject().Name() +
                     "': the world has no InputSystem; its actions stay disabled");
        return;
    }
    actions_.Enable(*system);
}

void PlayerInput::OnDisable() {
    actions_.Disable();
}

}  // namespace platform
