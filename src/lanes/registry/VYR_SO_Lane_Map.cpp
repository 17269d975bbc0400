/*
 * Answers what a lane's attackers face next by reading the registered lane's tower list at each
 * call, so pruning a tower changes the answer at once, with no notification to send.
 */
#include "lanes/registry/VYR_SO_Lane_Map.h"

#include <cassert>

namespace VYR::Maps {

using Tower::TowerLane;

void VYR_SO_Lane_Map::AddTarget(TowerLane lane, Lane* target) {
    assert(lane != TowerLane::None && "TowerLane::None is never a registry key");
    _map[lane] = platform::Ref<Lane>(target);
}

void VYR_SO_Lane_Map::Clear() {
    if (!_map.empty()) _map.clear();
}

bool VYR_SO_Lane_Map::IsTarget(TowerLane key) const {
    return LaneOf(key) != nullptr;
}

VYR_SO_Lane_Map::Lane* VYR_SO_Lane_Map::LaneOf(TowerLane key) const {
    auto it = _map.find(key);
    // A destroyed lane reads as null just like a missing key, so callers need one check.
    return it == _map.end() ? nullptr : it->second.Get();
}

const VYR_SO_Lane_Map::Lane* VYR_SO_Lane_Map::Registered(TowerLane key) const {
    const Lane* lane = LaneOf(key);
    assert(lane && "lane registry asked about a lane that is not registered");
    return lane;
}

bool VYR_SO_Lane_Map::IsNexusOpen() const {
    // An unregistered lane (a programming error) counts as still guarded.
    auto lost = [this](TowerLane key) {
        const Lane* lane = Registered(key);
        // Only emptiness counts: a dead or expired entry still guards the nexus until it is
        // pruned, while a lane registered before its towers are filled already reads as lost.
        return lane && lane->Towers.empty();
    };
    if (lost(TowerLane::Bot)) return true;
    if (lost(TowerLane::Mid)) return true;
    return lost(TowerLane::Top);
}

Actor::ITargettable* VYR_SO_Lane_Map::GetActiveTower(TowerLane key) const {
    const Lane* lane = Registered(key);
    if (!lane) return nullptr;
    if (lane->Towers.empty()) return _nexus.Get();
    return lane->Towers.front().Get();
}

}  // namespace VYR::Maps
