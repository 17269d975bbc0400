// How vyr map lays the ground out on its picture: world (x, z) to pixels, turned the way a team's
// player sees the map (content/presentation/team_view.h), so the picture's right and up are that
// player's screen right and up.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "content/presentation/team_view.h"

namespace vyr_app {

struct MapView {
    glm::vec2 right, up;  // ground directions of the picture's right and up
    glm::vec2 min, max;   // bounds along (right, up)
    float cell;           // world units per pixel

    MapView(::Team team, glm::vec2 low, glm::vec2 high, float cellSize) : cell(cellSize) {
        const glm::vec3 r = VYR::Content::ScreenRight(team), u = VYR::Content::ScreenUp(team);
        right = {r.x, r.z};
        up = {u.x, u.z};
        const glm::vec2 a = Along(low), b = Along(high), c = Along({low.x, high.y}),
                        d = Along({high.x, low.y});
        min = glm::min(glm::min(a, b), glm::min(c, d));
        max = glm::max(glm::max(a, b), glm::max(c, d));
    }
    glm::vec2 Along(glm::vec2 p) const { return {glm::dot(p, right), glm::dot(p, up)}; }
    glm::vec2 Px(glm::vec2 p) const {
        const glm::vec2 q = Along(p);
        return {(q.x - min.x) / cell, (max.y - q.y) / cell};
    }
    glm::vec2 Px(const glm::vec3& p) const { return Px(glm::vec2(p.x, p.z)); }
    float Len(float worldUnits) const { return worldUnits / cell; }
    glm::vec2 Extent() const { return (max - min) / cell; }
    std::vector<glm::vec2> Px(const std::vector<glm::vec2>& poly) const {
        std::vector<glm::vec2> out;
        for (const glm::vec2& p : poly) out.push_back(Px(p));
        return out;
    }
};

}  // namespace vyr_app
