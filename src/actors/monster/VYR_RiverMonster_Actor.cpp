/*
 * Feeds the river monster's life, health, combat and chain flags into a state hash, in fixed
 * order.
 */
#include "actors/monster/VYR_RiverMonster_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actor::RiverMonster {

void VYR_RiverMonster_Actor::HashState(platform::StateHasher& h) const {
    h.Add(_isAlive);
    h.Add(_hitPoint);
    h.Add(_maxHitPoint);
    h.Add(_isInCombat);
    h.Add(AreChainsBroken);
}

}  // namespace VYR::Actor::RiverMonster
