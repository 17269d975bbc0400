// The kinds of unit whose auto-attack formula damage/units.json chooses, by the names the file
// uses. A new kind of unit adds its name here and its entry to units.json: the loader rejects a
// name this list lacks and a kind the file leaves out.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace VYR::Controllers::Attack::Implementation {

inline constexpr std::string_view kUnitKinds[] = {
    "Adae", "Jelina", "MeleeMinion", "CasterMinion", "Tower", "RiverMonster",
};

inline bool IsUnitKind(std::string_view name) {
    return std::find(std::begin(kUnitKinds), std::end(kUnitKinds), name) != std::end(kUnitKinds);
}

}  // namespace VYR::Controllers::Attack::Implementation
