// A source of map points that moves the match camera: where on the battlefield the finger
// points, where it touches the screen, and whether it is touching at all.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {
class RectTransform;
}

namespace VYR::MOBAGame::Minimap {

class ICameraControlInputGetter {
  public:
    virtual ~ICameraControlInputGetter() = default;
    /// World x of the touched map point.
    virtual float horizontal() const = 0;
    /// World z of the touched map point.
    virtual float vertical() const = 0;
    /// The touch's screen position, pixels.
    virtual glm::vec2 screenContactPoint() const = 0;
    virtual bool isGettingInput() const = 0;
    virtual platform::ui::RectTransform* rectTransform() const = 0;
};

}  // namespace VYR::MOBAGame::Minimap
