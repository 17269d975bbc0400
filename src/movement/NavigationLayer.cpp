/*
 * Converts a one-bit area mask into its bit index.
 */
#include "movement/NavigationLayer.h"

#include <bit>

#include "core/types/MapArea.h"

namespace VYR::Controllers::Movement {

std::uint32_t NavigationLayerFromAreaMask(std::uint32_t areaMask) {
    // Mask 8 gives 3; masks 0 and 6 give NoSingleArea.
    if (!std::has_single_bit(areaMask)) return MapArea::NoSingleArea;
    return static_cast<std::uint32_t>(std::countr_zero(areaMask));
}

}  // namespace VYR::Controllers::Movement
