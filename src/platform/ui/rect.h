// An axis-aligned rectangle: lower-left corner and size.
#pragma once

#include <glm/glm.hpp>

namespace platform::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + 0.5f * size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Lower and left edges inside, upper and right edges outside, so two rectangles that
    /// share an edge never both contain a point on it. Empty for a non-positive size.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x < min.x + size.x && p.y >= min.y && p.y < min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform::ui
