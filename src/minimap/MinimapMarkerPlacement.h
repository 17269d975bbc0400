// What the three marker views share: a marker is a child of the unit it marks, kept at the
// unit's ground position at the marker's own height (only the minimap camera draws it, from
// above), and its icon is drawn as a UI image would be, in the icon object's x, y plane, so an
// orientation such as (90, 180, 0) lays it flat and turns it for the team's view.
#pragma once

#include <glm/glm.hpp>

#include "minimap/EulerRotation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/transform.h"

namespace VYR::MOBAGame::Minimap {

/// Puts `marker` over `unit`'s ground position at `height`.
inline void PlaceMarker(platform::Transform& marker, const platform::Transform& unit,
                        float height) {
    const glm::vec3 at = unit.Position();
    marker.SetPosition({at.x, height, at.z});
}

/// The local rotation of an icon's sprite under its icon object: a flat sprite lies in its
/// object's x, z plane (its top towards +z); turned up by -90 degrees about x it lies in the
/// icon object's x, y plane with its top towards +y, the plane of a UI image.
inline glm::quat IconSpriteTurn() {
    return EulerRotation({-90.0f, 0.0f, 0.0f});
}

/// The icon orientation of the local player's team.
inline glm::vec3 TeamOrientation(::Team team, glm::vec3 heaven, glm::vec3 hell) {
    return team == ::Team::HEAVEN ? heaven : hell;
}

}  // namespace VYR::MOBAGame::Minimap
