// The jungle map and lane routes shared by the navigation benchmarks.
#pragma once

#include <algorithm>
#include <cstdio>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/map/map_loader.h"
#include "content/map/map_vocabulary.h"

namespace bench {

inline glm::vec3 At(glm::vec2 p) {
    return {p.x, 0.0f, p.y};
}

inline const std::shared_ptr<const VYR::Content::MapLayout>& Jungle() {
    static const std::shared_ptr<const VYR::Content::MapLayout> map = [] {
        const VYR::Content::MapLoadResult r =
            VYR::Content::LoadMapLayout(std::string(VYR_DATA_DIR) + "/maps/jungle.json");
        if (!r) std::fprintf(stderr, "%s", r.status.Message().c_str());
        return r.layout;
    }();
    return map;
}

/// A walker's route on one lane: the enemy towers in order, the enemy nexus, then home again.
struct LaneRoute {
    std::vector<glm::vec2> targets;
    std::vector<glm::vec2> road;  ///< the lane's waypoints from the team's own base
};

inline LaneRoute RouteOf(const VYR::Content::MapLayout& map, std::size_t team, std::size_t lane) {
    const std::size_t enemy = 1 - team;
    LaneRoute r;
    r.road = map.lanes[lane].waypoints;
    if (team == VYR::Content::kHeaven) std::reverse(r.road.begin(), r.road.end());
    for (const VYR::Content::MapPoint& t : map.lanes[lane].towers[enemy])
        r.targets.push_back(t.position);
    r.targets.push_back(map.teams[enemy].nexus.position);
    r.targets.push_back(map.teams[team].minionSpawns[lane].position);
    return r;
}

/// The point `along` world units down a polyline (its end when the polyline is shorter).
inline glm::vec2 PointAlong(const std::vector<glm::vec2>& road, float along) {
    for (std::size_t s = 1; s < road.size(); ++s) {
        const float len = glm::length(road[s] - road[s - 1]);
        if (along <= len) return glm::mix(road[s - 1], road[s], along / len);
        along -= len;
    }
    return road.back();
}

}  // namespace bench
