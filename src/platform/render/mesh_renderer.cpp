/*
 * Derives alpha, placement and bounds from the renderer's public fields on each call, so nothing
 * goes stale when they change. The polygon alone sits behind a setter, which bumps a version
 * number.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/transform.h"

namespace platform {

void MeshRenderer::SetPolygon(std::vector<glm::vec2> points) {
    polygon_ = std::move(points);
    ++polygonVersion_;
}

float MeshRenderer::Alpha() const {
    return std::clamp(material.color.a * opacity, 0.0f, 1.0f);
}

// Applied right to left: size, then offset, then the object's transform, so `size` does not
// stretch `center`.
glm::mat4 MeshRenderer::ShapeToWorld() const {
    return transform().LocalToWorld() * glm::translate(glm::mat4(1.0f), center) *
           glm::scale(glm::mat4(1.0f), size);
}

glm::vec3 MeshRenderer::WorldCenter() const {
    return transform().TransformPoint(center);
}

float MeshRenderer::BoundingRadius() const {
    // Extent of the unit shape from its centre, then scaled by the largest axis.
    float unit = 0.0f;
    switch (shape) {
        case PrimitiveShape::Box:
            // sqrt(3) / 2 = 0.86603, rounded up so the corners stay inside.
            unit = 0.8661f;
            break;  // half the cube's diagonal
        case PrimitiveShape::Sphere:
            unit = 0.5f;
            break;
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Capsule:
            unit = 1.1181f;
            break;  // (0.5, 1) corner
        case PrimitiveShape::Plane:
            unit = 0.7072f;
            break;
        case PrimitiveShape::Polygon:
            // Measured from the local origin, where the sphere is centred, not from the polygon's
            // middle.
            for (const glm::vec2& p : polygon_) unit = std::max(unit, glm::length(p));
            break;
    }
    // Without abs, a mirrored (negative) scale could give a negative radius.
    const glm::vec3 s = glm::abs(size * transform().LossyScale());
    return unit * std::max({s.x, s.y, s.z});
}

}  // namespace platform
