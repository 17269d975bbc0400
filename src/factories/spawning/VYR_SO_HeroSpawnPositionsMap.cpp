/*
 * Keeps two lists of spawn points, one per playing side, and hands out free ones to heroes.
 * Controllers add themselves on enable and remove themselves on disable, and each stores its own
 * list index, so removal normally needs no search. Taking a point only marks it used; it stays
 * listed, and its controller frees it later.
 */
#include "factories/spawning/VYR_SO_HeroSpawnPositionsMap.h"

#include <algorithm>

#include "factories/spawning/VYR_HeroSpawnPosition_Controller.h"

namespace VYR::Maps {

VYR_SO_HeroSpawnPositionsMap::Side* VYR_SO_HeroSpawnPositionsMap::SideOf(::Team team) {
    switch (team) {
        case ::Team::HEAVEN:
            return &_human;
        case ::Team::HELL:
            return &_evil;
        default:
            return nullptr;
    }
}

void VYR_SO_HeroSpawnPositionsMap::Side::Add(Point& point) {
    point._registrySlot = _points.size();
    _points.push_back(platform::Ref<Point>(&point));
}

// Falls back to a linear search when the stored index does not lead back to this point. A point
// that is not listed, such as one removed twice, changes nothing.
void VYR_SO_HeroSpawnPositionsMap::Side::Remove(Point& point) {
    std::size_t slot = point._registrySlot;
    if (slot >= _points.size() || _points[slot].Get() != &point) {
        auto it =
            std::find_if(_points.begin(), _points.end(),
                         [&point](const platform::Ref<Point>& p) { return p.Get() == &point; });
        if (it == _points.end()) return;
        slot = static_cast<std::size_t>(it - _points.begin());
    }
    _points[slot] = nullptr;
    point._registrySlot = Point::kNoSlot;
    // With four entries, two holes are kept (4 > 4 is false) and the third triggers the
    // compaction.
    if (++_holes * 2 > _points.size()) Compact();
}

const std::vector<platform::Ref<VYR_SO_HeroSpawnPositionsMap::Point>>&
VYR_SO_HeroSpawnPositionsMap::Side::Points() const {
    if (_holes > 0) Compact();
    return _points;
}

void VYR_SO_HeroSpawnPositionsMap::Side::Compact() const {
    // Destroyed points read null too: they can never be taken again.
    std::erase_if(_points, [](const platform::Ref<Point>& p) { return !p; });
    // Erasing shifts later points down, so the stored indices are rewritten; a stale one would
    // send Remove to its search.
    for (std::size_t i = 0; i < _points.size(); ++i) _points[i].Get()->_registrySlot = i;
    _holes = 0;
}

void VYR_SO_HeroSpawnPositionsMap::AddSpawnPosition(Point& point) {
    if (Side* side = SideOf(point.SpawnPosition().Team)) side->Add(point);
}

void VYR_SO_HeroSpawnPositionsMap::RemoveSpawnPosition(Point& point) {
    if (Side* side = SideOf(point.SpawnPosition().Team)) side->Remove(point);
}

glm::vec3 VYR_SO_HeroSpawnPositionsMap::GetSpawnPosition(::Team team, platform::Transform& hero) {
    Side* side = SideOf(team);
    if (!side) return glm::vec3(0.0f);
    for (const platform::Ref<Point>& ref : side->Points()) {
        Point* point = ref.Get();
        if (!point || point->SpawnPosition().IsUsed()) continue;
        Spawning::HeroSpawnPosition& spawn = point->SpawnPosition();
        // The user is stored before the flag, so whatever reacts to the flag finds the hero
        // already in place.
        spawn.SetUser(&hero);
        spawn.SetIsUsed(true);
        return spawn.Position;
    }
    return glm::vec3(0.0f);
}

std::optional<glm::vec3> VYR_SO_HeroSpawnPositionsMap::HomePosition(::Team team,
                                                                    platform::Transform& hero) {
    Side* side = SideOf(team);
    if (!side) return std::nullopt;
    // A point the hero holds wins over an earlier free one, so nothing is taken until the scan is
    // over.
    bool anyFree = false;
    for (const platform::Ref<Point>& ref : side->Points()) {
        Point* point = ref.Get();
        if (!point) continue;
        const Spawning::HeroSpawnPosition& spawn = point->SpawnPosition();
        if (spawn.IsUsed() && spawn.User() == &hero) return spawn.Position;
        anyFree = anyFree || !spawn.IsUsed();
    }
    if (!anyFree) return std::nullopt;
    return GetSpawnPosition(team, hero);
}

}  // namespace VYR::Maps
