#include "content/minimap/minimap_camera.h"

#include <algorithm>

#include "core/constants/VYR_PhysicsLayers.h"
#include "minimap/MinimapCameraController.h"
#include "minimap/Utilities.h"
#include "platform/physics/box_collider.h"

namespace VYR::Content {

namespace {
constexpr glm::vec4 kSky{0.09f, 0.10f, 0.12f, 1.0f};
constexpr float kCameraHeight = 100.0f;
// The ground reaches past the view, so the panel's very corners still find it.
constexpr float kGroundOverhang = 8.0f;
constexpr float kGroundThickness = 1.0f;
}  // namespace

MinimapView MinimapViewOf(const MapLayout& map) {
    const glm::vec2 low = map.BoundsMin(), high = map.BoundsMax();
    const glm::vec2 extent = high - low;
    return {(low + high) * 0.5f, std::max(extent.x, extent.y) * 0.5f + kMinimapMargin};
}

platform::Camera& BuildMinimapCamera(platform::World& world,
                                     std::shared_ptr<SO_LoadingData> loadingData,
                                     const MinimapView& view) {
    platform::GameObject& o = world.CreateObject("Minimap Camera");
    o.SetTag(MOBAGame::Minimap::kMinimapCameraTag);
    o.transform().SetPosition({view.centre.x, kCameraHeight, view.centre.y});
    o.AddComponent<MOBAGame::Minimap::MinimapCameraController>().loadingData =
        std::move(loadingData);
    platform::Camera& camera = o.AddComponent<platform::Camera>();
    camera.projection = platform::Projection::Orthographic;
    camera.orthographicSize = view.halfSide;
    camera.targetTexture = kMinimapTexture;
    camera.targetSize = {256, 256};
    // A map, not the battle itself: 20 pictures a second at 60 frames are plenty, and the
    // software renderers some players have can spend the rest on the main view.
    camera.redrawEveryFrames = 3;
    camera.backgroundColor = kSky;
    camera.depth = -1.0f;

    platform::GameObject& ground = world.CreateObject("MinimapGround");
    ground.SetLayer(VYR_PhysicsLayers::MinimapGround);
    ground.transform().SetPosition(
        {view.centre.x, kMinimapGroundHeight - kGroundThickness * 0.5f, view.centre.y});
    const float side = 2.0f * (view.halfSide + kGroundOverhang);
    ground.AddComponent<platform::BoxCollider>().SetSize({side, kGroundThickness, side});
    return camera;
}

}  // namespace VYR::Content
