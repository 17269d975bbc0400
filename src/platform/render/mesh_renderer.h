// Draws a primitive shape on its object: pure data that the window back end reads.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

/// Unit shapes in the object's local space, before `size` scales them:
///   Box, Sphere — fit the cube -0.5..0.5.
///   Cylinder, Capsule — 1 across (radius 0.5) and 2 tall (y -1..1), like a standing unit.
///   Plane — 1 x 1 in x, z at y = 0, facing up.
///   Polygon — the renderer's `polygon` points (x, z) at y = 0, facing up: flat ground areas.
enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Polygon };

class MeshRenderer : public Component {
  public:
    PrimitiveShape shape = PrimitiveShape::Box;
    /// Scale of the unit shape, local units (before the transform's own scale).
    glm::vec3 size{1.0f};
    /// Local offset of the shape's centre from the object's pivot.
    glm::vec3 center{0.0f};
    Material material;
    /// 0 (invisible) .. 1 (opaque); multiplies the material colour's alpha.
    float opacity = 1.0f;
    /// Lambert-shaded by the scene light when true; flat colour when false.
    bool lit = true;
    /// Where something opaque stands between this (opaque) mesh and the camera, the hidden part
    /// is drawn flat in this colour, blended by its alpha: a unit seen through a wall. Alpha 0
    /// (the default): hidden parts stay hidden.
    glm::vec4 occludedOutline{0.0f};
    /// Whether those outlines are drawn over this mesh where it is what hides them. False for
    /// small markers (a health bar) in front of a unit, which should not light up with the
    /// outline of whoever stands behind.
    bool outlinedThrough = true;

    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveShape s, const glm::vec4& color = glm::vec4(1.0f),
                          const glm::vec3& sz = glm::vec3(1.0f))
        : shape(s), size(sz) {
        material.color = color;
    }

    /// Outline of a Polygon shape: local (x, z) points, in order, either winding; a simple
    /// polygon (no self-intersection) with at least 3 points.
    const std::vector<glm::vec2>& Polygon() const { return polygon_; }
    void SetPolygon(std::vector<glm::vec2> points);
    /// Changes each time the polygon does (the back end re-uploads its mesh).
    std::uint32_t PolygonVersion() const { return polygonVersion_; }

    /// Final alpha: material alpha x opacity, clamped to 0..1.
    float Alpha() const;
    /// Shape centre → world transform (the object's transform, offset and size applied).
    glm::mat4 ShapeToWorld() const;
    /// Radius of a sphere around the world-space centre that holds the whole shape.
    float BoundingRadius() const;
    glm::vec3 WorldCenter() const;

  private:
    std::vector<glm::vec2> polygon_;
    std::uint32_t polygonVersion_ = 0;
};

}  // namespace platform
