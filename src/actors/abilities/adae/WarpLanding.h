// Where one of Adae's warps lands, the one rule the warp itself, its button and its ground
// marker share: on the walkable ground within kWarpLandingRadius of the destination (the warp's
// own object), at the walkable point nearest to it. A destination in a wall, beyond the map's
// edge or over a gap wider than that has no landing: the warp cannot go (it is refused, nothing
// is spent). A world without a navigation mesh has no ground to check: the destination itself.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

namespace platform {
class World;
}

namespace VYR::Actors::Abilities {

/// How far the walkable ground may lie from a warp's destination, world units (ground plane).
inline constexpr float kWarpLandingRadius = 1.0f;

std::optional<glm::vec3> WarpLanding(const platform::World& world, const glm::vec3& destination);

}  // namespace VYR::Actors::Abilities
