/*
 * Finds the halfway point of each lane's road, shifts it toward the middle of the map bounds and
 * converts it to picture pixels.
 */
#include "map_lane_labels.h"

#include <vector>

#include "content/map/map_vocabulary.h"

namespace vyr_app {
namespace {

/// The point halfway along a polyline, by length.
glm::vec2 Halfway(const std::vector<glm::vec2>& road) {
    if (road.empty()) return {};
    float length = 0.0f;
    for (std::size_t i = 1; i < road.size(); ++i) length += glm::distance(road[i - 1], road[i]);
    float left = length * 0.5f;
    for (std::size_t i = 1; i < road.size(); ++i) {
        const float step = glm::distance(road[i - 1], road[i]);
        // For (0,0), (4,0), (4,2) the length is 6 and left is 3, so the first step of 4 gives
        // (3,0). Testing step > 0 avoids dividing by zero on repeated points.
        if (step >= left && step > 0.0f) return glm::mix(road[i - 1], road[i], left / step);
        left -= step;
    }
    return road.back();
}

}  // namespace

std::array<LaneLabel, 3> LaneLabels(const VYR::Content::MapLayout& map, const MapView& view) {
    const glm::vec2 middle = (map.BoundsMin() + map.BoundsMax()) * 0.5f;
    std::array<LaneLabel, 3> labels;
    for (std::size_t lane = 0; lane < labels.size(); ++lane) {
        const glm::vec2 halfway = Halfway(map.lanes[lane].waypoints);
        const glm::vec2 inward = middle - halfway;
        const float distance = glm::length(inward);
        // A road point within the inset stays put, which also avoids overshooting the middle and
        // dividing by zero.
        const glm::vec2 at =
            distance > kLaneLabelInset ? halfway + inward * (kLaneLabelInset / distance) : halfway;
        labels[lane] = {VYR::Content::kLaneNames[lane], view.Px(at)};
    }
    return labels;
}

}  // namespace vyr_app
