// Ground-plane position and target distance, shared by every ITargettable / IAttacker.
#pragma once

#include <glm/vec2.hpp>

#include "core/interfaces/ITargettable.h"
#include "platform/scene/transform.h"

namespace VYR::Actor {

/// (x, z) of the transform's world position, world units.
glm::vec2 GroundPosition(const platform::Transform& transform);

/// 3D distance between `self` and the target's transform, world units; 0 when `target` is null.
float DistanceFromTarget(const platform::Transform& self, const ITargettable* target);

}  // namespace VYR::Actor
