/*
 * Owns a map's actions and switches them together, remembering the system so that an action added
 * while enabled joins at once. Actions are held by pointer, so references handed out survive
 * growth of the list.
 */
#include "platform/input/input_action_map.h"

#include "platform/log/log.h"

namespace platform {

InputActionMap::~InputActionMap() = default;

InputAction& InputActionMap::AddAction(std::string_view name, InputActionType type) {
    if (InputAction* existing = FindAction(name)) {
        if (existing->Type() != type)
            Log::Error("Input action map '" + name_ + "': action '" + std::string(name) +
                       "' already exists with another value type");
        return *existing;
    }
    actions_.push_back(std::make_unique<InputAction>(std::string(name), type));
    InputAction& action = *actions_.back();
    if (system_) action.Enable(*system_);
    return action;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable(InputSystem& system) {
    // Set first, so AddAction enables an action added by a listener; the loop reaching it again
    // does nothing.
    system_ = &system;
    // Index loop: a listener raised by an action starting may add actions to this map.
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->Enable(system);
}

void InputActionMap::Disable() {
    if (!system_) return;
    // Cleared first, so an action added by a canceled listener stays disabled.
    system_ = nullptr;
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->Disable();
}

}  // namespace platform
