// A named set of input actions, enabled together on an InputSystem.
//
// Bindings are data until the map is enabled: the map may be filled before the world's
// InputSystem exists (for example in an object template). The system must outlive the time
// the map is enabled on it (PlayerInput disables its map when it is disabled or destroyed).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action.h"

namespace platform {

class InputSystem;

class InputActionMap {
  public:
    explicit InputActionMap(std::string name = "Player") : name_(std::move(name)) {}
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }

    /// Adds an action (enabled at once if the map is). Names are unique and compared exactly:
    /// adding an existing name returns that action (an error is logged if the type differs).
    InputAction& AddAction(std::string_view name, InputActionType type);
    /// The action of that exact name, or null.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

    void Enable(InputSystem& system);
    /// Cancels the actions in progress and stops listening to controls.
    void Disable();
    bool Enabled() const { return system_ != nullptr; }

  private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    InputSystem* system_ = nullptr;
};

}  // namespace platform
