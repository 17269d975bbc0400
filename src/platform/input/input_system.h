// The input system: every control and its current value.
//
// Device back ends (SDL in the window), on-screen controls and tests write values here; actions
// bound to a control are updated synchronously inside the write (see InputAction). Controls are
// created on first use, by a write or by an action binding to them, with value (0, 0).
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/input_control.h"
#include "platform/scene/world.h"

namespace platform {

class InputSystem : public WorldService {
  public:
    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Writes a 2D value (sticks: each axis -1..1). Returns false, logging a warning, for a
    /// malformed path or a non-finite value (nothing is written then).
    bool WriteControl(std::string_view path, glm::vec2 value);
    /// Writes a 1D value (x; y = 0): keys and buttons 0 (released) .. 1 (pressed).
    bool WriteControl(std::string_view path, float value);
    bool WriteButton(std::string_view path, bool pressed) {
        return WriteControl(path, pressed ? 1.0f : 0.0f);
    }

    /// Current value; (0, 0) for a control never written or a malformed path.
    glm::vec2 ReadControl(std::string_view path) const;

    /// The control at `path`, or null if it does not exist yet (or the path is malformed).
    InputControl* FindControl(std::string_view path) const;
    /// The control at `path`, created at (0, 0) if needed; null for a malformed path.
    InputControl* GetOrCreateControl(std::string_view path);

    std::size_t ControlCount() const { return controls_.size(); }

  private:
    std::map<std::string, std::unique_ptr<InputControl>, std::less<>> controls_;
    mutable std::string scratch_;  // canonical form of the path being looked up
};

}  // namespace platform
