// The game's player action set: the three 2D actions every player map carries, with their
// default bindings. Button actions (one per ability slot) are added by name by the game.
//
//   "movement"          <VirtualStick>/movement, <Gamepad>/leftStick, WASD, arrow keys
//   "abilityTargetting" <VirtualStick>/abilityTargetting, <Gamepad>/rightStick
//   "cameraMovement"    <VirtualStick>/cameraMovement
#pragma once

#include <string_view>

#include "platform/input/input_action_map.h"

namespace VYR::Input {

inline constexpr std::string_view kMovement = "movement";
inline constexpr std::string_view kAbilityTargetting = "abilityTargetting";
inline constexpr std::string_view kCameraMovement = "cameraMovement";

/// Adds the three actions above with their default bindings; actions already in the map are
/// left as they are.
void AddStandardActions(platform::InputActionMap& map);

/// Adds a button action bound to "<VirtualButton>/<name>" (the on-screen button of that slot).
platform::InputAction& AddButtonAction(platform::InputActionMap& map, std::string_view name);

}  // namespace VYR::Input
