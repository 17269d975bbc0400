/*
 * Keeps one control per canonical path and tells its listeners when its value changes. A write
 * finds or creates the control, stores the value and raises the event, so bound actions have
 * reacted by the time it returns. Lookups share one scratch string, whose content lasts only until
 * the next lookup.
 */
#include "platform/input/input_system.h"

#include <cmath>

#include "platform/input/control_path.h"
#include "platform/log/log.h"

namespace platform {

bool InputSystem::WriteControl(std::string_view path, glm::vec2 value) {
    // A NaN never equals itself, so without this check each repeated write of it would count as a
    // change.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Warning("Input: ignored a non-finite value written to '" + std::string(path) + "'");
        return false;
    }
    InputControl* control = GetOrCreateControl(path);
    if (!control) return false;
    // An unchanged value is still a successful write, but listeners are not called.
    if (control->value_ == value) return true;
    control->value_ = value;
    control->changed.Raise(*control);
    return true;
}

bool InputSystem::WriteControl(std::string_view path, float value) {
    return WriteControl(path, glm::vec2(value, 0.0f));
}

glm::vec2 InputSystem::ReadControl(std::string_view path) const {
    const InputControl* c = FindControl(path);
    return c ? c->Value() : glm::vec2(0.0f);
}

InputControl* InputSystem::FindControl(std::string_view path) const {
    if (!CanonicalControlPath(path, scratch_)) return nullptr;
    auto it = controls_.find(scratch_);
    return it == controls_.end() ? nullptr : it->second.get();
}

InputControl* InputSystem::GetOrCreateControl(std::string_view path) {
    if (!CanonicalControlPath(path, scratch_)) {
        Log::Warning("Input: malformed control path '" + std::string(path) +
                     "' (expected \"<Device>/control\")");
        return nullptr;
    }
    auto it = controls_.find(scratch_);
    if (it != controls_.end()) return it->second.get();
    auto control = std::make_unique<InputControl>(scratch_);
    // The control lives on the heap, so this pointer stays valid after the move and as the map
    // grows.
    InputControl* raw = control.get();
    controls_.emplace(scratch_, std::move(control));
    return raw;
}

}  // namespace platform
