// Object layers the game's queries and volumes filter on (platform::LayerBit(layer) for a mask).
#pragma once

namespace VYR {

struct VYR_PhysicsLayers {
    /// The map's walls: solid boxes that line casts (tower shots, ability wall checks) stop at.
    /// Units are never on it, so target searches and hit volumes leave it out of their masks.
    static constexpr int Wall = 9;
    /// The minimap's pick surface: one solid box under the whole map, below the floor, so no
    /// unit's volume reaches it; only the minimap's rays read it (minimap/Utilities.h).
    static constexpr int MinimapGround = 10;
};

}  // namespace VYR
