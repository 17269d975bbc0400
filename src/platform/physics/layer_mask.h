// Layer masks: one bit per object layer (bit i stands for layer i, 0..31).
#pragma once

#include <cstdint>

namespace platform {

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask kNoLayers = 0u;

/// The mask holding only `layer` (0..31; other values wrap like GameObject::SetLayer).
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << (layer & 31);
}
constexpr bool InMask(LayerMask mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

}  // namespace platform
