// Colours of the match as drawn: teams, the map's areas, walls and markers (linear RGBA 0..1).
// The one place of these colours: `vyr map` draws its PNG with them too, so the picture and the
// window agree.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "core/types/Enums.h"

namespace VYR::Content::Palette {

/// A team's main colour (bodies, towers, rings); NEUTRAL units are purple.
glm::vec4 TeamColor(::Team team);
/// The colour of a map area (MapArea index); a loud magenta for an area without one.
glm::vec4 AreaColor(std::uint32_t area);

inline constexpr glm::vec4 kWall{0.42f, 0.36f, 0.30f, 1.0f};
inline constexpr glm::vec4 kMapBorder{0.12f, 0.12f, 0.13f, 1.0f};
inline constexpr glm::vec4 kLocalPlayerRing{1.0f, 0.85f, 0.25f, 0.95f};
inline constexpr glm::vec4 kStealthIcon{0.55f, 0.95f, 0.55f, 0.95f};
inline constexpr glm::vec4 kHeroSpawn{1.0f, 0.87f, 0.24f, 0.7f};
inline constexpr glm::vec4 kRiverMonster{0.77f, 0.38f, 1.0f, 1.0f};

}  // namespace VYR::Content::Palette
