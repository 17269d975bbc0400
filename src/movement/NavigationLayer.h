// The navigation layer of a unit: which single navmesh area it stands in.
#pragma once

#include <cstdint>

namespace VYR::Controllers::Movement {

/// The index i of the only bit set in `areaMask` (the mask equals 2^i, 0 <= i <= 31), or
/// MapArea::NoSingleArea (all bits set) when no bit or several bits are set.
std::uint32_t NavigationLayerFromAreaMask(std::uint32_t areaMask);

}  // namespace VYR::Controllers::Movement
