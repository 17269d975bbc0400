// A flat icon: pure data for the window back end.
//
// No image files exist yet, so the back end draws a few sprite names as shapes: "square"
// (also the empty name), "circle", "ring", "diamond", "triangle"; other names draw a square.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/scene/component.h"

namespace platform {

class SpriteRenderer : public Component {
  public:
    std::string sprite;
    glm::vec4 color{1.0f};
    /// Width and height, world units.
    glm::vec2 size{1.0f};
    /// Local offset from the object's pivot.
    glm::vec3 offset{0.0f};
    /// Turned to face the camera when true; lies in the object's local x, z plane otherwise
    /// (a ground marker).
    bool billboard = true;

    SpriteRenderer() = default;
    SpriteRenderer(std::string name, const glm::vec4& c, const glm::vec2& s)
        : sprite(std::move(name)), color(c), size(s) {}
};

}  // namespace platform
