/*
 * Turns changes of controls into one action value and its started, performed and canceled events.
 * A change arrives in OnPartChanged, which caches the part and refreshes its binding; Resolve then
 * picks the action's value and Apply stores it and notifies. Enabling, or adding a binding while
 * enabled, ends in the same Resolve and Apply, so controls already held count at once. Listeners
 * run inside these calls and may change the action again, which an outer call detects through
 * generation_.
 */
#include "platform/input/input_action.h"

#include <algorithm>

#include "platform/input/control_path.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace platform {

namespace {
bool IsZero(glm::vec2 v) {
    return v.x == 0.0f && v.y == 0.0f;
}
// Clamped so that one part adds at most 1 to its axis, whatever value its control holds.
float Actuation(glm::vec2 v) {
    return std::clamp(glm::length(v), 0.0f, 1.0f);
}
}  // namespace

InputAction::InputAction(std::string name, InputActionType type)
    : name_(std::move(name)), type_(type) {}

InputAction::~InputAction() = default;

InputAction& InputAction::AddBinding(std::string_view path) {
    if (!IsValidControlPath(path)) {
        Log::Error("Input action '" + name_ + "': malformed control path '" + std::string(path) +
                   "' (expected \"<Device>/control\")");
        return *this;
    }
    Binding b;
    b.paths.emplace_back(path);
    b.partValues.resize(1, glm::vec2(0.0f));
    bindings_.push_back(std::move(b));
    if (Enabled()) {
        Connect(bindings_.size() - 1);
        Apply(Resolve());
    }
    return *this;
}

InputAction& InputAction::AddCompositeBinding(const Composite2DParts& parts) {
    // All four paths are checked before anything is stored, so one malformed path drops the whole
    // composite.
    for (const std::string* p : {&parts.up, &parts.down, &parts.left, &parts.right}) {
        if (IsValidControlPath(*p)) continue;
        Log::Error("Input action '" + name_ + "': malformed control path '" + *p +
                   "' in a composite binding (expected \"<Device>/control\")");
        return *this;
    }
    Binding b;
    b.composite = true;
    // BindingValue relies on this order: 0 up, 1 down, 2 left, 3 right.
    b.paths = {parts.up, parts.down, parts.left, parts.right};
    b.partValues.resize(4, glm::vec2(0.0f));
    bindings_.push_back(std::move(b));
    if (Enabled()) {
        Connect(bindings_.size() - 1);
        Apply(Resolve());
    }
    return *this;
}

bool InputAction::IsPressed() const {
    return ReadValue<bool>();
}

void InputAction::Enable(InputSystem& system) {
    if (system_ == &system) return;
    if (system_) Disable();
    system_ = &system;
    phase_ = InputActionPhase::Waiting;
    // Connects every binding before the single Apply, so listeners see one result. Among bindings
    // already actuated here, the later one gets the higher stamp and drives a 2D action.
    for (std::size_t i = 0; i < bindings_.size(); ++i) Connect(i);
    Apply(Resolve());
}

void InputAction::Disable() {
    if (!system_) return;
    for (Binding& b : bindings_) {
        b.subscriptions.clear();
        std::fill(b.partValues.begin(), b.partValues.end(), glm::vec2(0.0f));
        // Back to zero, so that a control still held at the next enable counts as newly actuated
        // and is stamped again.
        b.value = glm::vec2(0.0f);
        b.actuatedStamp = 0;
    }
    // Cleared before canceled is raised, so its listeners find the action disabled.
    system_ = nullptr;
    const bool wasInProgress = phase_ == InputActionPhase::Performed;
    value_ = glm::vec2(0.0f);
    ++generation_;
    const std::uint64_t gen = generation_;
    if (wasInProgress) Raise(canceled, InputActionPhase::Canceled);
    // A canceled listener may have enabled the action again; the phase set by that call must then
    // stay.
    if (gen == generation_ && !system_) phase_ = InputActionPhase::Disabled;
}

void InputAction::Connect(std::size_t index) {
    Binding& b = bindings_[index];
    b.subscriptions.clear();
    for (std::size_t part = 0; part < b.paths.size(); ++part) {
        InputControl* control = system_->GetOrCreateControl(b.paths[part]);
        if (!control) continue;  // paths are validated when added; kept as a guard
        // Read here because the event reports only later changes.
        b.partValues[part] = control->Value();
        // Captures the index, not the binding's address, because adding a binding may move the
        // vector's elements. Bindings are never removed, so the index stays right.
        b.subscriptions.push_back(control->changed.Subscribe(
            [this, index, part](const InputControl& c) { OnPartChanged(index, part, c.Value()); }));
    }
    RefreshBinding(index);
}

void InputAction::OnPartChanged(std::size_t index, std::size_t part, glm::vec2 value) {
    bindings_[index].partValues[part] = value;
    RefreshBinding(index);
    Apply(Resolve());
}

glm::vec2 InputAction::BindingValue(const Binding& b) const {
    if (!b.composite) return b.partValues[0];
    // Up and right fully pressed give (1, 1) of length about 1.41, scaled to about (0.71, 0.71).
    // Shorter results keep their length.
    const glm::vec2 v(Actuation(b.partValues[3]) - Actuation(b.partValues[2]),
                      Actuation(b.partValues[0]) - Actuation(b.partValues[1]));
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

void InputAction::RefreshBinding(std::size_t index) {
    Binding& b = bindings_[index];
    const glm::vec2 v = BindingValue(b);
    // Changes between non-zero values keep the stamp. If a key is stamped 1 and a stick 2, the
    // stick drives until it returns to zero, then the key takes over.
    if (IsZero(b.value) && !IsZero(v)) b.actuatedStamp = nextStamp_++;
    b.value = v;
}

glm::vec2 InputAction::Resolve() const {
    if (type_ == InputActionType::Button) {
        // Actuations are compared, not added: 0.3 and 0.4 give 0.4, which stays below the press
        // point.
        float strongest = 0.0f;
        for (const Binding& b : bindings_) strongest = std::max(strongest, glm::length(b.value));
        return glm::vec2(strongest, 0.0f);
    }
    const Binding* driver = nullptr;
    for (const Binding& b : bindings_)
        if (!IsZero(b.value) && (!driver || b.actuatedStamp > driver->actuatedStamp)) driver = &b;
    return driver ? driver->value : glm::vec2(0.0f);
}

void InputAction::Raise(const Event<const InputActionContext&>& event, InputActionPhase phase) {
    phase_ = phase;
    // The value is copied, so the remaining listeners of this raise still get it even if an
    // earlier one changes the action.
    const InputActionContext context{this, phase, value_};
    event.Raise(context);
}

void InputAction::Apply(glm::vec2 newValue) {
    if (!Enabled() || newValue == value_) return;
    const glm::vec2 old = value_;
    value_ = newValue;
    const std::uint64_t gen = ++generation_;
    // A listener may write controls of this very action: the nested change then owns the
    // notifications, and this one stops as soon as it notices.
    auto superseded = [&] { return gen != generation_; };

    bool wasOn, isOn;
    if (type_ == InputActionType::Button) {
        wasOn = glm::length(old) >= kPressPoint;
        isOn = glm::length(newValue) >= kPressPoint;
    } else {
        wasOn = !IsZero(old);
        isOn = !IsZero(newValue);
    }
    if (!wasOn && isOn) {
        Raise(started, InputActionPhase::Started);
        // If a started listener writes the control back to zero, the nested call has already
        // raised canceled; a performed after that would report a press that has ended.
        if (superseded()) return;
        Raise(performed, InputActionPhase::Performed);
        if (superseded()) return;
        phase_ = InputActionPhase::Performed;
    } else if (wasOn && isOn) {
        // Going from 0.6 to 0.9 updates the stored value but is still the same press.
        if (type_ == InputActionType::Button) return;
        Raise(performed, InputActionPhase::Performed);
        if (superseded()) return;
        phase_ = InputActionPhase::Performed;
    } else if (wasOn && !isOn) {
        Raise(canceled, InputActionPhase::Canceled);
        if (superseded()) return;
        phase_ = InputActionPhase::Waiting;
    }
}

}  // namespace platform
