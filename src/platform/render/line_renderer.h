// A polyline drawn as a flat ribbon that faces the camera: pure data for the window back end.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class LineRenderer : public Component {
  public:
    /// Ribbon width, world units.
    float width = 0.1f;
    glm::vec4 color{1.0f};
    /// Points are world positions when true, the object's local positions otherwise.
    bool useWorldSpace = true;
    /// Joins the last point back to the first.
    bool loop = false;

    int PositionCount() const { return static_cast<int>(points_.size()); }
    /// Resizes the list; new points are at the origin.
    void SetPositionCount(int count) { points_.resize(count > 0 ? count : 0); }
    /// Ignored when `index` is out of range.
    void SetPosition(int index, const glm::vec3& p) {
        if (index >= 0 && index < PositionCount()) points_[index] = p;
    }
    glm::vec3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? points_[index] : glm::vec3(0.0f);
    }
    void SetPositions(std::vector<glm::vec3> points) { points_ = std::move(points); }
    const std::vector<glm::vec3>& Positions() const { return points_; }
    /// Point `index` in world space.
    glm::vec3 WorldPoint(int index) const;

  private:
    std::vector<glm::vec3> points_;
};

}  // namespace platform
