// An input action: a named value (2D vector or button) fed by bindings to controls.
//
// Notifications, raised synchronously inside the control write that causes them, after the
// action's value is stored (so ReadValue inside a listener returns the new value):
//   2D value: `started` when the value leaves (0, 0); `performed` on every change while it is
//             non-zero, including the first (right after `started`); `canceled` when it
//             returns to (0, 0) (the context's value is then (0, 0)).
//   Button:   `started` then `performed` on press; `canceled` on release. A change of an
//             analog actuation while held raises nothing.
// Several bindings: for a 2D action the binding that most recently went from zero to non-zero
// drives the value; when it returns to zero, the most recently actuated binding still non-zero
// takes over (so a held key and an on-screen stick never add up). A button is pressed while any
// binding's actuation is at least the press point (0.5) and released when all are below it.
//
// Composite 2D bindings read four button controls: (right - left, up - down), so opposite keys
// cancel; a result longer than 1 is scaled to length 1, so diagonals are normalised (a
// composite never reports more than length 1). A simple binding passes its control's value
// through unchanged: stick back ends write values of length <= 1.
//
// An action only listens to controls while its map is enabled on an InputSystem; disabling an
// action in progress raises `canceled`, enabling it with actuated controls raises `started`.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/events/event.h"

namespace platform {

class InputAction;
class InputControl;
class InputSystem;

enum class InputActionType { Value2D, Button };

/// Waiting: enabled, not actuated. Started / Canceled are seen only inside those listeners;
/// Performed: actuated (a 2D value non-zero, a button held).
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputActionContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    glm::vec2 value{0.0f};

    /// glm::vec2: the 2D value (a button's is (actuation, 0)); float: its length; bool: pressed.
    template <class T>
    T ReadValue() const;
};

/// The four button controls of a composite 2D binding (for example WASD or the arrow keys).
struct Composite2DParts {
    std::string up;
    std::string down;
    std::string left;
    std::string right;
};

class InputAction {
  public:
    /// Actuation at or above which a button counts as pressed.
    static constexpr float kPressPoint = 0.5f;

    InputAction(std::string name, InputActionType type);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    InputActionType Type() const { return type_; }
    InputActionPhase Phase() const { return phase_; }
    bool Enabled() const { return system_ != nullptr; }
    /// Actuated now: a 2D value non-zero, a button held.
    bool IsInProgress() const { return phase_ == InputActionPhase::Performed; }

    /// Binds to one control. A malformed path logs an error naming the action and is skipped.
    InputAction& AddBinding(std::string_view path);
    /// Binds to four button controls combined into a 2D value (see the header comment).
    InputAction& AddCompositeBinding(const Composite2DParts& parts);
    std::size_t BindingCount() const { return bindings_.size(); }

    /// Current value: glm::vec2, float (length / actuation) or bool (IsPressed).
    template <class T>
    T ReadValue() const;
    /// Button held (for a 2D action: value non-zero).
    bool IsPressed() const;

    Event<const InputActionContext&> started;
    Event<const InputActionContext&> performed;
    Event<const InputActionContext&> canceled;

  private:
    friend class InputActionMap;
    struct Binding {
        bool composite = false;
        std::vector<std::string> paths;     // 1 path, or up, down, left, right
        std::vector<glm::vec2> partValues;  // cached control values, one per path
        std::vector<Subscription> subscriptions;
        glm::vec2 value{0.0f};
        std::uint64_t actuatedStamp = 0;  // when it last went from zero to non-zero
    };

    void Enable(InputSystem& system);
    void Disable();
    void Connect(std::size_t bindingIndex);
    void OnPartChanged(std::size_t bindingIndex, std::size_t part, glm::vec2 value);
    glm::vec2 BindingValue(const Binding& b) const;
    void RefreshBinding(std::size_t bindingIndex);
    glm::vec2 Resolve() const;
    void Apply(glm::vec2 newValue);
    void Raise(const Event<const InputActionContext&>& event, InputActionPhase phase);

    std::string name_;
    InputActionType type_;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::vector<Binding> bindings_;
    InputSystem* system_ = nullptr;  // set while enabled; the system outlives its maps
    glm::vec2 value_{0.0f};
    std::uint64_t nextStamp_ = 1;
    std::uint64_t generation_ = 0;  // bumped by every value change, to detect nested changes
};

namespace detail {
template <class T>
T ConvertActionValue(glm::vec2 v, InputActionType type) {
    if constexpr (std::is_same_v<T, glm::vec2>) {
        return v;
    } else if constexpr (std::is_same_v<T, float>) {
        return glm::length(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        return type == InputActionType::Button ? glm::length(v) >= InputAction::kPressPoint
                                               : (v.x != 0.0f || v.y != 0.0f);
    } else {
        static_assert(!sizeof(T*), "ReadValue supports glm::vec2, float and bool");
    }
}
}  // namespace detail

template <class T>
T InputAction::ReadValue() const {
    return detail::ConvertActionValue<T>(value_, type_);
}

template <class T>
T InputActionContext::ReadValue() const {
    return detail::ConvertActionValue<T>(value, action ? action->Type() : InputActionType::Value2D);
}

}  // namespace platform
