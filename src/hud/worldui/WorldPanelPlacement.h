// What every floating panel does whatever its unit: joining the "HealthBarCanvas" when it is
// enabled, and standing at its unit's screen point (VYR_Abs_ActorWorldUI_View).
#pragma once

#include <glm/vec3.hpp>

#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace VYR::Hud {

/// Screen pixels around the screen within which a panel still shows (a bar half off the edge).
inline constexpr float kPanelScreenMargin = 120.0f;

/// Moves `panel` under the world's "HealthBarCanvas" object if there is one, with a local scale
/// of (1, 1, 1).
void AttachToHealthBarCanvas(platform::GameObject& panel);

/// The world's main camera, kept in `cache` while it stays active (the lookup walks the world).
platform::Camera* MainCameraOf(platform::World& world, platform::Ref<platform::Camera>& cache);

/// Puts `panel`'s pivot at `camera`'s screen point of `worldPoint`; returns whether that point
/// is in front of the camera and on the screen (within kPanelScreenMargin).
bool PlacePanelAt(platform::GameObject& panel, const platform::Camera& camera,
                  const glm::vec3& worldPoint);

/// Whether the window's viewer cannot see `unit` (an enemy hero in a bush): its panel hides then.
bool HiddenFromViewer(const platform::GameObject& unit);

}  // namespace VYR::Hud
