// How ability hit volumes read in the window: a translucent shape drawn while its volume is
// open, so a dash's hitbox, a push or a spear strike is seen for exactly as long as it can hit.
#pragma once

#include <glm/glm.hpp>

#include "platform/physics/collider.h"
#include "platform/refs/ref.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"

namespace VYR::Content {

class HitVolumeLook : public platform::Component {
  public:
    platform::Ref<platform::Collider> volume;
    platform::Ref<platform::MeshRenderer> shape;

  protected:
    void LateUpdate() override {
        const platform::Collider* v = volume.Get();
        if (platform::MeshRenderer* s = shape.Get()) s->SetEnabled(v && v->IsActiveAndEnabled());
    }
};

/// Draws `volume` (on `object`) as `shape` of `size` in `color` while it is open.
void AddHitVolumeLook(platform::GameObject& object, platform::Collider& volume,
                      platform::PrimitiveShape shape, const glm::vec3& size,
                      const glm::vec3& center, const glm::vec4& color);

}  // namespace VYR::Content
