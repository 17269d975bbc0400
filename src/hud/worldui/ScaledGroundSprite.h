// Sizes a flat sprite by its object's scale: a sprite renderer draws its own size whatever the
// transform's scale, while the target ring is sized by scaling its object (each target's
// "TargetPointerReference" gives the scale). Before drawing, the sprite's size becomes
// `baseSize` times the lossy scale's x and z.
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/component.h"

namespace VYR::Hud {

class ScaledGroundSprite : public platform::Component {
  public:
    /// The size at scale 1, world units.
    glm::vec2 baseSize{1.0f};

  protected:
    void LateUpdate() override;
};

}  // namespace VYR::Hud
