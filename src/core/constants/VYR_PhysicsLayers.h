// Object layers the game's queries and volumes filter on (platform::LayerBit(layer) for a mask).
#pragma once

namespace VYR {

struct VYR_PhysicsLayers {
    /// The map's walls: solid boxes that line casts (tower shots, ability wall checks) stop at.
    /// Units are never on it, so target searches and hit volumes leave it out of their masks.
    static constexpr int Wall = 9;
};

}  // namespace VYR
