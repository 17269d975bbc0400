/*
 * Keeps a sorted array from scene-object id to unit, so each lookup is a binary search. Removal
 * only nulls an entry's target, and DropHoles later compacts the array, either when holes
 * outnumber the rest or when an insertion finds the array at capacity. Readers treat a null target
 * like a missing entry, whether it was removed or its unit was destroyed.
 */
#include "core/maps/VYR_SO_Targettable_Map.h"

#include <algorithm>

#include "platform/log/log.h"

namespace VYR::Maps {

namespace {
constexpr auto kById = [](const auto& entry, std::uint64_t id) { return entry.objectId < id; };
}  // namespace

std::vector<VYR_SO_Targettable_Map::Entry>::const_iterator VYR_SO_Targettable_Map::Find(
    std::uint64_t id) const {
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id, kById);
    return (it != _entries.end() && it->objectId == id) ? it : _entries.end();
}

void VYR_SO_Targettable_Map::AddTarget(const platform::GameObject& sceneObject,
                                       Actor::ITargettable* targettable) {
    if (!targettable) return RemoveTarget(sceneObject);
    const std::uint64_t id = sceneObject.Id();
    // Entries of objects destroyed without unregistering are dropped before the array would grow.
    if (_entries.size() == _entries.capacity()) DropHoles();
    // Searched only after DropHoles, whose erasing would invalidate the iterator. The result is
    // also the insertion point that keeps the ids sorted.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id, kById);
    if (it != _entries.end() && it->objectId == id) {
        // A null target may also belong to a destroyed unit that was never counted as a hole, so
        // the guard stops the unsigned counter wrapping below zero.
        if (!it->target && _holes > 0) --_holes;
        it->target = targettable;
    } else
        _entries.insert(it, Entry{id, platform::Ref<Actor::ITargettable>(targettable)});
}

void VYR_SO_Targettable_Map::RemoveTarget(const platform::GameObject& sceneObject) {
    auto it = Find(sceneObject.Id());
    // An entry that already reads null returns here, so removing twice counts one hole.
    if (it == _entries.end() || !it->target) return;
    // Erasing from the middle of the array would make tearing a scene down quadratic: the entry
    // becomes a hole (still sorted, read as absent), and the holes go once they are the majority.
    _entries[static_cast<std::size_t>(it - _entries.begin())].target = nullptr;
    // With 5 entries, the second hole gives 4 > 5 and stays; the third gives 6 > 5 and compacts.
    if (++_holes * 2 > _entries.size()) DropHoles();
}

void VYR_SO_Targettable_Map::DropHoles() {
    // Also drops entries of destroyed units; the survivors keep their order, so binary search
    // still works.
    std::erase_if(_entries, [](const Entry& e) { return e.target.Get() == nullptr; });
    _holes = 0;
}

Actor::ITargettable* VYR_SO_Targettable_Map::Lookup(const platform::GameObject& sceneObject) const {
    auto it = Find(sceneObject.Id());
    return it == _entries.end() ? nullptr : it->target.Get();
}

bool VYR_SO_Targettable_Map::IsTarget(const platform::GameObject& sceneObject) const {
    return Lookup(sceneObject) != nullptr;
}

Actor::ITargettable* VYR_SO_Targettable_Map::GetTargettable(
    const platform::GameObject& sceneObject) const {
    Actor::ITargettable* unit = Lookup(sceneObject);
    if (!unit)
        platform::Log::Error("GetTargettable: \"" + sceneObject.Name() +
                             "\" is not a registered target");
    return unit;
}

Actor::ITargettable* VYR_SO_Targettable_Map::GetEnemyTargettable(
    const platform::GameObject& sceneObject, ::Team team) const {
    Actor::ITargettable* unit = Lookup(sceneObject);
    return unit && unit->Team() != team ? unit : nullptr;
}

Actor::ITargettable* VYR_SO_Targettable_Map::GetTeammateTargettable(
    const platform::GameObject& sceneObject, ::Team team) const {
    Actor::ITargettable* unit = Lookup(sceneObject);
    return unit && unit->Team() == team ? unit : nullptr;
}

std::size_t VYR_SO_Targettable_Map::Count() const {
    // Counts by scanning, since _holes misses units destroyed without RemoveTarget.
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(),
                      [](const Entry& e) { return e.target.Get() != nullptr; }));
}

}  // namespace VYR::Maps
