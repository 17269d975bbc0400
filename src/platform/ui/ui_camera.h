// What the UI needs of a camera for world-space canvases: rays through screen points and the
// projection of world points. Screen points are pixels with the origin at the lower-left
// corner, y up (the UI's screen convention). Implementations must be Referenceable (a camera
// component), since canvases and pointer events hold them by Ref.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {

class UiCamera {
  public:
    virtual ~UiCamera() = default;
    /// The world-space ray through a screen point; false if there is none.
    virtual bool ScreenPointToRay(glm::vec2 screen, glm::vec3& origin,
                                  glm::vec3& direction) const = 0;
    /// Screen pixels of a world point (z: distance in front of the camera).
    virtual glm::vec3 WorldToScreenPoint(const glm::vec3& world) const = 0;
};

}  // namespace platform::ui
