// A full-screen effect applied after the cameras drew the scene: colour grading (contrast,
// saturation, a tint) and a vignette that darkens the screen's edges. The renderer applies the
// first active, enabled volume it finds; with none the picture is left as drawn.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace platform {

class PostProcessVolume : public Component {
  public:
    /// 1 leaves contrast as it is; above 1 stretches the tones away from middle grey.
    float contrast = 1.12f;
    /// 1 leaves colours as they are; above 1 makes them more vivid.
    float saturation = 1.18f;
    /// Multiplies the graded colour (a warm evening light by default).
    glm::vec3 tint{1.04f, 1.0f, 0.94f};
    /// How much the corners darken, 0..1.
    float vignette = 0.42f;
};

}  // namespace platform
