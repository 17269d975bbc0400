// The minimap camera and the ground its rays read:
//
//   "Minimap Camera"  tagged "MinimapCamera": orthographic, straight down over the map's centre,
//                     drawing the map and kMinimapLayer into the texture kMinimapTexture; its
//                     MinimapCameraController turns it for the local player's team before the
//                     first frame
//   "MinimapGround"   a solid box on VYR_PhysicsLayers::MinimapGround under the whole view, well
//                     below the floor (no unit's volume reaches it), so every point of the panel
//                     maps to a battlefield point
#pragma once

#include <memory>

#include "content/map/map_layout.h"
#include "factories/hero/SO_LoadingData.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace VYR::Content {

inline constexpr const char* kMinimapTexture = "minimap";
/// World units shown beyond the map's bounds on each side.
inline constexpr float kMinimapMargin = 4.0f;
/// Height of the ground's top face.
inline constexpr float kMinimapGroundHeight = -50.0f;

/// What the minimap shows: a square around the map's centre.
struct MinimapView {
    glm::vec2 centre{0.0f};
    float halfSide = 64.0f;
};

MinimapView MinimapViewOf(const MapLayout& map);

platform::Camera& BuildMinimapCamera(platform::World& world,
                                     std::shared_ptr<SO_LoadingData> loadingData,
                                     const MinimapView& view);

}  // namespace VYR::Content
