/*
 * Turns a touch on the minimap panel into a point on the battlefield. The screen point becomes a
 * panel point, then a fraction of the panel's size, then a ray from the minimap camera onto the
 * ground layer. A step that fails ends the chain with no point.
 */
#include "minimap/Utilities.h"

#include "core/constants/VYR_PhysicsLayers.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace VYR::MOBAGame::Minimap {

platform::Camera* Utilities::MinimapCamera(const platform::World& world) {
    platform::GameObject* o = world.FindWithTag(kMinimapCameraTag);
    return o ? o->GetComponent<platform::Camera>() : nullptr;
}

std::optional<glm::vec3> Utilities::CastFromMinimap(const platform::Camera& camera,
                                                    glm::vec2 screenPoint,
                                                    const platform::ui::RectTransform& panel) {
    // The HUD is a screen overlay: no camera for the conversion.
    glm::vec2 local;
    if (!panel.ScreenPointToLocalPoint(screenPoint, nullptr, local)) return std::nullopt;
    const glm::vec2 size = panel.Size();
    // Keeps the division below from running on a panel with no area.
    if (size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
    // A local point of (50, 150) on a 200 by 200 panel gives (0.25, 0.75), the viewport position
    // the camera casts from.
    const glm::vec2 uv = local / size;
    const auto* physics = camera.world().GetService<platform::PhysicsWorld>();
    if (!physics) return std::nullopt;
    // Only the minimap ground layer is tested and triggers are ignored, so colliders on other
    // layers cannot stop the ray.
    const auto hit = physics->Raycast(
        camera.ViewportPointToRay(glm::vec3(uv, 0.0f)), platform::PhysicsWorld::kInfinity,
        platform::LayerBit(VYR_PhysicsLayers::MinimapGround), platform::TriggerQuery::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

glm::vec3 Utilities::RectPointToMapPoint(const platform::World& world, glm::vec2 validInput,
                                         const platform::ui::RectTransform& rectTransform) {
    const platform::Camera* camera = MinimapCamera(world);
    if (!camera) return glm::vec3(0.0f);
    // A miss comes back as the world origin, which looks the same as a hit there; a caller that
    // must tell them apart needs CastFromMinimap.
    return CastFromMinimap(*camera, validInput, rectTransform).value_or(glm::vec3(0.0f));
}

}  // namespace VYR::MOBAGame::Minimap
