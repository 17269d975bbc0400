/*
 * Feeds the tower's team, life, hit points and whether it can be targeted to the state hasher.
 */
#include "actors/tower/VYR_Tower_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actors::Tower {

void VYR_Tower_Actor::HashState(platform::StateHasher& h) const {
    h.Add(static_cast<int>(Team()));
    h.Add(IsAlive());
    h.Add(HitPoint());
    h.Add(MaxHitPoint());
    h.Add(IsTargettable());
}

}  // namespace VYR::Actors::Tower
