/*
 * Populates an action map with the standard 2D actions and, on request, with slot buttons. Both
 * routes look the name up first, so repeated calls add neither a second action nor duplicate
 * bindings, and an action set up beforehand keeps its own bindings.
 */
#include "input/player_actions.h"

#include "platform/input/control_path.h"

namespace VYR::Input {

using platform::InputAction;
using platform::InputActionMap;
using platform::InputActionType;
namespace control_paths = platform::control_paths;

namespace {
InputAction* AddIfAbsent(InputActionMap& map, std::string_view name, InputActionType type) {
    // Null here means the name is already taken, which tells the caller to skip its bindings.
    if (map.FindAction(name)) return nullptr;
    return &map.AddAction(name, type);
}
}  // namespace

void AddStandardActions(InputActionMap& map) {
    using namespace platform::control_paths;
    if (InputAction* a = AddIfAbsent(map, kMovement, InputActionType::Value2D)) {
        a->AddBinding(VirtualStick(kMovement))
            .AddBinding(kGamepadLeftStick)
            .AddCompositeBinding({Keyboard("w"), Keyboard("s"), Keyboard("a"), Keyboard("d")})
            .AddCompositeBinding({Keyboard("upArrow"), Keyboard("downArrow"), Keyboard("leftArrow"),
                                  Keyboard("rightArrow")});
    }
    if (InputAction* a = AddIfAbsent(map, kAbilityTargetting, InputActionType::Value2D))
        a->AddBinding(VirtualStick(kAbilityTargetting)).AddBinding(kGamepadRightStick);
    if (InputAction* a = AddIfAbsent(map, kCameraMovement, InputActionType::Value2D))
        a->AddBinding(VirtualStick(kCameraMovement));
}

InputAction& AddButtonAction(InputActionMap& map, std::string_view name) {
    // An existing action is returned as it is, whatever its type, and does not gain the virtual
    // button binding.
    if (InputAction* existing = map.FindAction(name)) return *existing;
    return map.AddAction(name, InputActionType::Button)
        .AddBinding(control_paths::VirtualButton(name));
}

}  // namespace VYR::Input
