// Control paths: the names under which device back ends, on-screen controls and tests write
// control values, and to which input actions bind.
//
// Scheme: "<Device>/control", for example "<Keyboard>/w", "<Gamepad>/leftStick",
// "<VirtualStick>/movement". Both parts are non-empty; the device part is a layout name
// (letters, digits, '_'), the control part may contain letters, digits and "_-./" (so
// "<Gamepad>/dpad/up" is one control). Matching ignores case: "<keyboard>/W" is "<Keyboard>/w".
// There is one device per layout (no "<Gamepad>{1}" indices, no wildcards).
//
// Layouts in use:
//   <Keyboard>      keys by name: "a".."z", "0".."9", "upArrow", "downArrow", "leftArrow",
//                   "rightArrow", "space", "enter", "escape", "leftShift", "tab".
//   <Mouse>         "leftButton", "rightButton", "middleButton", "position" (pixels),
//                   "scroll" (y: wheel steps gathered since its reader last took them, positive
//                   away from the player; the reader writes it back to 0).
//   <Gamepad>       "leftStick", "rightStick" (each axis -1..1, y up), "buttonSouth",
//                   "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
//                   "start", "select".
//   <VirtualStick>  2D values written by on-screen sticks (any control name).
//   <VirtualButton> button values written by on-screen buttons (any control name).
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Writes the canonical (lower-case) form of `path` into `out`. False, with `out` untouched,
/// when the path does not follow the scheme above.
bool CanonicalControlPath(std::string_view path, std::string& out);
bool IsValidControlPath(std::string_view path);

namespace control_paths {
inline constexpr std::string_view kGamepadLeftStick = "<Gamepad>/leftStick";
inline constexpr std::string_view kGamepadRightStick = "<Gamepad>/rightStick";
inline constexpr std::string_view kGamepadButtonSouth = "<Gamepad>/buttonSouth";
inline constexpr std::string_view kGamepadButtonEast = "<Gamepad>/buttonEast";
inline constexpr std::string_view kGamepadButtonWest = "<Gamepad>/buttonWest";
inline constexpr std::string_view kGamepadButtonNorth = "<Gamepad>/buttonNorth";
inline constexpr std::string_view kMouseLeftButton = "<Mouse>/leftButton";
inline constexpr std::string_view kMousePosition = "<Mouse>/position";
inline constexpr std::string_view kMouseScroll = "<Mouse>/scroll";

/// "<Keyboard>/" + key name.
std::string Keyboard(std::string_view key);
/// "<VirtualStick>/" + name: the control an on-screen stick writes.
std::string VirtualStick(std::string_view name);
/// "<VirtualButton>/" + name: the control an on-screen button writes.
std::string VirtualButton(std::string_view name);
}  // namespace control_paths

}  // namespace platform
