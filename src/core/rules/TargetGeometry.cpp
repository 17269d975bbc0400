/*
 * Flattens positions to the ground plane, but measures distance with height included.
 */
#include "core/rules/TargetGeometry.h"

#include <glm/geometric.hpp>

namespace VYR::Actor {

glm::vec2 GroundPosition(const platform::Transform& transform) {
    const glm::vec3 p = transform.Position();
    return {p.x, p.z};
}

float DistanceFromTarget(const platform::Transform& self, const ITargettable* target) {
    // A missing target looks as near as one at the same position.
    if (!target) return 0.0f;
    return glm::distance(self.Position(), target->Transform().Position());
}

}  // namespace VYR::Actor
