// One control of a device (a key, a stick, a virtual stick) and its current value.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/events/event.h"

namespace platform {

class InputControl {
  public:
    explicit InputControl(std::string canonicalPath) : path_(std::move(canonicalPath)) {}
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    /// Canonical (lower-case) control path.
    const std::string& Path() const { return path_; }
    /// Sticks: each axis -1..1, y up. Buttons and keys: x = 0 (released) .. 1 (pressed), y = 0.
    glm::vec2 Value() const { return value_; }
    float Magnitude() const { return glm::length(value_); }

    /// Raised after the value changed (not when the same value is written again).
    Event<const InputControl&> changed;

  private:
    friend class InputSystem;
    std::string path_;
    glm::vec2 value_{0.0f};
};

}  // namespace platform
