/*
 * Rewrites the sprite's size from baseSize in LateUpdate, not from its previous size, so the scale
 * does not compound between frames.
 */
#include "hud/worldui/ScaledGroundSprite.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"

namespace VYR::Hud {

void ScaledGroundSprite::LateUpdate() {
    auto* sprite = GetComponent<platform::SpriteRenderer>();
    if (!sprite) return;
    const glm::vec3 scale = transform().LossyScale();
    sprite->size = baseSize * glm::vec2(scale.x, scale.z);
}

}  // namespace VYR::Hud
