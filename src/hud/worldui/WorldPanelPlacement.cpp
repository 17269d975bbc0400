/*
 * Stateless helpers for a floating panel: join the canvas, find the camera, project the unit's
 * point. The camera cache belongs to the caller. Visibility is only reported here; hiding the
 * panel is left to the caller.
 */
#include "hud/worldui/WorldPanelPlacement.h"

#include "hud/worldui/HealthBarCanvas.h"
#include "movement/stealth/VYR_HeroStealth_View.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Hud {

void AttachToHealthBarCanvas(platform::GameObject& panel) {
    if (platform::GameObject* canvas = panel.world().FindWithTag(kHealthBarCanvasTag))
        if (panel.transform().Parent() != &canvas->transform())
            panel.transform().SetParent(&canvas->transform(), false);
    // Reset even when no canvas was found or the parent was already right.
    panel.transform().SetLocalScale(glm::vec3(1.0f));
}

platform::Camera* MainCameraOf(platform::World& world, platform::Ref<platform::Camera>& cache) {
    if (platform::Camera* camera = cache.Get(); camera && camera->IsActiveAndEnabled())
        return camera;
    // A null result is cached too, so the next call searches again.
    cache = platform::Camera::Main(world);
    return cache.Get();
}

bool PlacePanelAt(platform::GameObject& panel, const platform::Camera& camera,
                  const glm::vec3& worldPoint) {
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
    if (auto* rect = panel.GetComponent<platform::ui::RectTransform>())
        rect->SetPosition({screen.x, screen.y, 0.0f});
    const glm::vec2 size(platform::ScreenSizeOf(panel.world()));
    // Points behind the camera can still project onto the screen, hence the z test. At width 1920,
    // x must lie strictly between -120 and 2040.
    return screen.z > 0.0f && screen.x > -kPanelScreenMargin &&
           screen.x < size.x + kPanelScreenMargin && screen.y > -kPanelScreenMargin &&
           screen.y < size.y + kPanelScreenMargin;
}

bool HiddenFromViewer(const platform::GameObject& unit) {
    const auto* stealth = unit.GetComponent<Views::Stealth::VYR_HeroStealth_View>();
    // A unit without a stealth view counts as visible.
    return stealth && stealth->IsHiddenFromViewer();
}

}  // namespace VYR::Hud
