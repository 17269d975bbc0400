// Components that describe the built map to other code (drawing, minimap, colliders).
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "content/map/map_layout.h"
#include "platform/scene/component.h"

namespace VYR::Content {

/// On the map's root object: the whole resolved layout (ground, walls, areas, lanes, markers).
class MapGeometry : public platform::Component {
  public:
    explicit MapGeometry(std::shared_ptr<const MapLayout> layout) : _layout(std::move(layout)) {}
    const MapLayout& Layout() const { return *_layout; }

  private:
    std::shared_ptr<const MapLayout> _layout;
};

/// On each wall object: a box of `Size()` centred on the object's transform (which carries the
/// wall's yaw; the box stands on the ground, so its centre is at half its height).
class MapWallBox : public platform::Component {
  public:
    explicit MapWallBox(glm::vec3 size) : _size(size) {}
    /// Width (local x), height (y) and depth (local z), world units.
    glm::vec3 Size() const { return _size; }

  private:
    glm::vec3 _size;
};

}  // namespace VYR::Content
