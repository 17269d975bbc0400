// Where vyr map writes the lane names. Lanes are named from HELL's side of the map, so a HEAVEN
// player's "Top" is the road on the right of the screen: the labels say which road is which.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "content/map/map_layout.h"
#include "map_view.h"

namespace vyr_app {

struct LaneLabel {
    std::string_view name;  ///< "Top", "Mid", "Bot"
    glm::vec2 centre;       ///< in pixels of the view
};

/// How far a label stands from its road, toward the middle of the map: inside the bend of the
/// side lanes, clear of the road and its towers.
inline constexpr float kLaneLabelInset = 9.0f;

/// One label per lane (in lane order) at the halfway point of its road, moved kLaneLabelInset
/// units toward the middle of the map (Mid's halfway point is the middle, so its label sits on
/// its road), in `view`'s pixels.
std::array<LaneLabel, 3> LaneLabels(const VYR::Content::MapLayout& map, const MapView& view);

}  // namespace vyr_app
