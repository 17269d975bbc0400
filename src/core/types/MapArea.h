// Navigation-area indices of the map (not an enumeration: areas are unsigned indices that also
// name a bit of the navmesh area mask). Each fits the navmesh's 6-bit area id.
#pragma once

#include <cstdint>

namespace MapArea {
inline constexpr std::uint32_t Bush = 6;  ///< standing here makes a unit stealthed
inline constexpr std::uint32_t Base = 7;
inline constexpr std::uint32_t Jungle = 8;
inline constexpr std::uint32_t River = 9;
inline constexpr std::uint32_t Road = 10;
inline constexpr std::uint32_t HeavenBaseArea = 12;  ///< HEAVEN's own base: base regeneration
inline constexpr std::uint32_t HellBaseArea = 13;    ///< HELL's own base: base regeneration
/// CurrentNavigationLayer when no single area bit is found under the unit (all bits set).
inline constexpr std::uint32_t NoSingleArea = 0xFFFFFFFFu;
}  // namespace MapArea
