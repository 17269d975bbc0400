/*
 * Feeds the tower's side, life and targetability to the state hasher, in a fixed order.
 */
#include "actors/tower/VYR_Tower_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actors::Tower {

void VYR_Tower_Actor::HashState(platform::StateHasher& h) const {
    h.Add(static_cast<int>(_team));
    h.Add(_isAlive);
    h.Add(_hitPoint);
    h.Add(_maxHitPoint);
    h.Add(_isTargettable);
}

}  // namespace VYR::Actors::Tower
