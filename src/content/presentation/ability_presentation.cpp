/*
 * Adds a hidden, unlit mesh to the volume's object and a HitVolumeLook that copies the volume's
 * enabled state onto it in each LateUpdate.
 */
#include "content/presentation/ability_presentation.h"

#include "platform/scene/game_object.h"

namespace VYR::Content {

void AddHitVolumeLook(platform::GameObject& object, platform::Collider& volume,
                      platform::PrimitiveShape shape, const glm::vec3& size,
                      const glm::vec3& center, const glm::vec4& color) {
    auto& mesh = object.AddComponent<platform::MeshRenderer>(shape, color, size);
    mesh.center = center;
    mesh.lit = false;
    // Starts hidden, so that nothing is drawn before the first LateUpdate.
    mesh.SetEnabled(false);
    auto& look = object.AddComponent<HitVolumeLook>();
    look.volume = platform::Ref<platform::Collider>(&volume);
    look.shape = platform::Ref<platform::MeshRenderer>(&mesh);
}

}  // namespace VYR::Content
