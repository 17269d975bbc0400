// One team's lane registry: its three lanes and its nexus, through which every unit pushing a
// lane asks which tower it must destroy next and whether the nexus is open.
//
// A run-long shared asset, one per team. It refers to the lanes and the nexus, which are scene
// objects, by weak reference; it owns nothing. The match registers all three lanes of both teams
// before any minion spawns; asking about a lane that is not registered is a programming error.
#pragma once

#include <map>

#include "core/interfaces/ITargettable.h"
#include "core/types/TowerLane.h"
#include "lanes/registry/VYR_Lane_Actor.h"
#include "platform/refs/ref.h"

namespace VYR::Maps {

class VYR_SO_Lane_Map {
  public:
    using Lane = Actors::Tower::VYR_Lane_Actor;

    /// Stores `target` under `lane`, replacing an earlier entry for the same lane.
    void AddTarget(Tower::TowerLane lane, Lane* target);
    /// Stores `nexus` as the registry's nexus.
    void AddNexus(Actor::ITargettable* nexus) { _nexus = nexus; }
    /// Removes every lane entry (when there is one); the nexus reference remains.
    void Clear();
    /// Whether `key` has an entry whose lane still exists.
    bool IsTarget(Tower::TowerLane key) const;

    /// The nexus is open as soon as one lane has lost all its towers (Bot, then Mid, then Top
    /// are read, stopping at the first empty one).
    bool IsNexusOpen() const;
    /// The next target of a unit pushing lane `key`: the lane's first tower, or the nexus once
    /// the lane has none (null while no nexus is stored). A tower that has just died is returned
    /// until it is pruned; callers check IsAlive.
    Actor::ITargettable* GetActiveTower(Tower::TowerLane key) const;

    Actor::ITargettable* Nexus() const { return _nexus.Get(); }
    /// The lane registered under `key`, or null.
    Lane* LaneOf(Tower::TowerLane key) const;

  private:
    /// The lane under `key`; asserts that it is registered (null in release builds).
    const Lane* Registered(Tower::TowerLane key) const;

    // Keyed by an enumeration: ordered, so nothing depends on hashing.
    std::map<Tower::TowerLane, platform::Ref<Lane>> _map;
    platform::Ref<Actor::ITargettable> _nexus;
};

}  // namespace VYR::Maps
