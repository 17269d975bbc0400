// Folding a unit's references into a state hash: a referenced unit counts by the id of its scene
// object (ids follow creation order, so they agree between two runs; addresses would not).
#pragma once

#include <cstdint>

#include "core/interfaces/ITargettable.h"
#include "core/types/TimedRecords.h"
#include "platform/scene/game_object.h"
#include "platform/scene/state_hasher.h"

namespace VYR {

inline void HashUnit(platform::StateHasher& h, const Actor::ITargettable* unit) {
    h.Add(unit ? static_cast<std::int64_t>(unit->Transform().gameObject().Id()) : -1);
}

template <class List>
void HashTimedUnits(platform::StateHasher& h, const List& list) {
    h.Add(static_cast<std::int64_t>(list.size()));
    for (const auto& entry : list) {
        if constexpr (requires { entry->Target; })
            HashUnit(h, entry->Target.Get());
        else
            HashUnit(h, entry->Fighter.Get());
        h.Add(entry->Timer);
    }
}

template <class List>
void HashDamageList(platform::StateHasher& h, const List& list) {
    h.Add(static_cast<std::int64_t>(list.size()));
    for (const auto& hit : list) {
        h.Add(hit ? hit->Damage() : 0);
        h.Add(hit ? static_cast<int>(hit->DamageType()) : -1);
    }
}

}  // namespace VYR
