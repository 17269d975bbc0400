/*
 * Feeds the minion's team, lane, life, health and movement into a state hash, in one fixed order.
 */
#include "actors/minion/VYR_Minion_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actor::Minion {

void VYR_Minion_Actor::HashState(platform::StateHasher& h) const {
    h.Add(static_cast<int>(_team));
    h.Add(static_cast<int>(_lane));
    h.Add(_isAlive);
    h.Add(_hitPoint);
    h.Add(_maxHitPoint);
    h.Add(_isMoving);
}

}  // namespace VYR::Actor::Minion
