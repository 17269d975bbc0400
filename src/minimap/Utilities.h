// Screen points of the minimap panel to battlefield points, through the minimap camera: the
// point's place in the panel (the panel's pivot is its lower-left corner, so (0, 0) to (1, 1)
// covers it) is a viewport point of that camera, and a physics ray from the camera through it
// finds the ground. The ground the ray reads is the minimap's own pick surface (the layer
// VYR_PhysicsLayers::MinimapGround, under the whole map), so what stands on the map (units,
// walls, trigger volumes) never shifts the point.
#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace platform {
class Camera;
class World;
}  // namespace platform
namespace platform::ui {
class RectTransform;
}

namespace VYR::MOBAGame::Minimap {

/// Tag of the minimap camera's scene object.
inline constexpr const char* kMinimapCameraTag = "MinimapCamera";

class Utilities {
  public:
    /// The world point under `validInput` (screen pixels) of `rectTransform`, through the camera
    /// tagged "MinimapCamera"; world (0, 0, 0) when the ray hits nothing or there is no such
    /// camera.
    static glm::vec3 RectPointToMapPoint(const platform::World& world, glm::vec2 validInput,
                                         const platform::ui::RectTransform& rectTransform);
    /// The same through `camera`; nothing when the ray hits nothing.
    static std::optional<glm::vec3> CastFromMinimap(const platform::Camera& camera,
                                                    glm::vec2 screenPoint,
                                                    const platform::ui::RectTransform& panel);
    /// The camera of the object tagged "MinimapCamera", or null.
    static platform::Camera* MinimapCamera(const platform::World& world);
};

}  // namespace VYR::MOBAGame::Minimap
