// The match's one registry of everything that can be targeted or hit: scene object → unit.
//
// A shared data asset that outlives scenes (the match entry point clears it). Entries are keyed
// by the scene object's id, which is never reused within a run, and hold the unit as a Ref, so
// an entry whose object was destroyed without unregistering reads as absent instead of dangling.
// Lookups are binary searches over a sorted array with room for 200 entries: a steady match
// allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "core/interfaces/ITargettable.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Maps {

class VYR_SO_Targettable_Map {
  public:
    static constexpr std::size_t kInitialCapacity = 200;

    VYR_SO_Targettable_Map() { _entries.reserve(kInitialCapacity); }

    /// Inserts or overwrites the entry of `sceneObject`. A null unit removes it.
    void AddTarget(const platform::GameObject& sceneObject, Actor::ITargettable* targettable);
    /// Removes the entry if present.
    void RemoveTarget(const platform::GameObject& sceneObject);
    /// Removes every entry.
    void Clear() {
        _entries.clear();
        _holes = 0;
    }

    /// Whether `sceneObject` has an entry whose unit still exists.
    bool IsTarget(const platform::GameObject& sceneObject) const;
    /// The unit of `sceneObject`. Callers check IsTarget first; a missing entry is a caller's bug,
    /// logged as an error, and reads null.
    Actor::ITargettable* GetTargettable(const platform::GameObject& sceneObject) const;
    /// The unit if it is registered and its Team differs from `team` (so NEUTRAL units are
    /// enemies of both sides), else null.
    Actor::ITargettable* GetEnemyTargettable(const platform::GameObject& sceneObject,
                                             ::Team team) const;
    /// The unit if it is registered and its Team equals `team`, else null.
    Actor::ITargettable* GetTeammateTargettable(const platform::GameObject& sceneObject,
                                                ::Team team) const;

    /// Entries whose unit still exists.
    std::size_t Count() const;

  private:
    struct Entry {
        std::uint64_t objectId;
        platform::Ref<Actor::ITargettable> target;
    };
    std::vector<Entry>::const_iterator Find(std::uint64_t objectId) const;
    Actor::ITargettable* Lookup(const platform::GameObject& sceneObject) const;

    void DropHoles();

    std::vector<Entry> _entries;  // sorted by objectId; a removed entry's target is null
    std::size_t _holes = 0;       // removed entries still in _entries
};

}  // namespace VYR::Maps
