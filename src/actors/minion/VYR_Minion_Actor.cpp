/*
 * Feeds the minion's team, lane, life, hit points and movement flag to the state hasher in a fixed
 * order.
 */
#include "actors/minion/VYR_Minion_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actor::Minion {

void VYR_Minion_Actor::HashState(platform::StateHasher& h) const {
    h.Add(static_cast<int>(Team()));
    h.Add(static_cast<int>(Lane()));
    h.Add(IsAlive());
    h.Add(HitPoint());
    h.Add(MaxHitPoint());
    h.Add(IsMoving());
}

}  // namespace VYR::Actor::Minion
