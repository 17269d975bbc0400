// The ears of the world: hands the AudioService the listener's pose after the game's passes of
// every frame. Its position is `focus` when that gives one (the match camera's focus: the
// hero it follows), else its own object's; its right is its object's right (on the camera, so a
// sound on the right of the screen is heard on the right).
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "platform/scene/component.h"

namespace platform {

class AudioListener : public Component {
  public:
    std::function<std::optional<glm::vec3>()> focus;

  protected:
    void LateUpdate() override;
};

}  // namespace platform
