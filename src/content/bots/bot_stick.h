// The movement stick a bot holds: writes "<Gamepad>/leftStick" (bound to "movement") only when
// the value changes, as a real stick reports, through the device entry (so a recording tapes it
// and a replay stands in for it). `Toward` gives the stick for a world direction on
// the ground: the movement controller negates HEAVEN's stick (its camera looks from the other
// side), so a bot mirrors it first.
#pragma once

#include <glm/vec2.hpp>

#include "core/types/Enums.h"
#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/replay/input_tape_deck.h"
#include "platform/scene/world.h"

namespace VYR::Content {

class BotStick {
  public:
    void Push(platform::World& world, glm::vec2 stick) {
        if (stick == _last) return;
        _last = stick;
        if (world.GetService<platform::InputSystem>())
            platform::FeedDeviceControl(world, platform::control_paths::kGamepadLeftStick, stick);
    }
    static glm::vec2 Toward(::Team team, glm::vec2 direction) {
        return team == ::Team::HEAVEN ? -direction : direction;
    }

  private:
    glm::vec2 _last{0.0f};
};

}  // namespace VYR::Content
