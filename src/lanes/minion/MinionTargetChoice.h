// The target decision every minion makes (its AI controller and its trigger-volume decider):
//
//   1. candidates that are dead (or destroyed) are collected in `deadTargets`, and one occurrence
//      of each collected entry is removed from `targets`;
//   2. any candidate left: sort nearest first, TargetInRange = the nearest (whatever its kind:
//      the priority list only filters what enters);
//   3. none left: TargetInRange = the enemy registry's active tower of the minion's lane (its
//      next tower, or the nexus).
//
// `deadTargets` is emptied after each decision, as the generic trigger decider does: a hero once
// found dead by this minion is a candidate again when it comes back after respawning.
#pragma once

#include <algorithm>
#include <vector>

#include "core/interfaces/IFighter.h"
#include "core/interfaces/ILaneNPC.h"
#include "lanes/registry/VYR_SO_Lane_Map.h"
#include "platform/refs/ref.h"
#include "targeting/utils/SortTargets.h"

namespace VYR::Lanes {

using MinionTargetList = std::vector<platform::Ref<Actor::ITargettable>>;

/// The lane target of `minion`: the enemy's active tower of its lane; null without a registry or
/// once the lane is gone (the scene being torn down).
template <class T>
Actor::ITargettable* LaneTarget(const T& minion, const Maps::VYR_SO_Lane_Map* enemyLaneMap) {
    if (!enemyLaneMap || !enemyLaneMap->IsTarget(minion.Lane())) return nullptr;
    return enemyLaneMap->GetActiveTower(minion.Lane());
}

template <class T>
void DecideMinionTarget(MinionTargetList& targets, MinionTargetList& deadTargets, T& minion,
                        const Maps::VYR_SO_Lane_Map* enemyLaneMap) {
    if (!targets.empty()) {
        for (const auto& t : targets)
            if (!t || !t->IsAlive()) deadTargets.push_back(t);
        for (const auto& dead : deadTargets) {
            auto it = std::find(targets.begin(), targets.end(), dead);
            if (it != targets.end()) targets.erase(it);
        }
    }
    deadTargets.clear();
    if (!targets.empty()) {
        Targetting::Utils::SortTargets::ByDistance(targets, minion.Transform());
        minion.SetTargetInRange(targets.front().Get());
        return;
    }
    minion.SetTargetInRange(LaneTarget(minion, enemyLaneMap));
}

}  // namespace VYR::Lanes
