/*
 * Feeds the monster's life, hit points, combat state and the chain flag that outlasts combat to
 * the state hasher.
 */
#include "actors/monster/VYR_RiverMonster_Actor.h"

#include "platform/scene/state_hasher.h"

namespace VYR::Actor::RiverMonster {

void VYR_RiverMonster_Actor::HashState(platform::StateHasher& h) const {
    h.Add(IsAlive());
    h.Add(HitPoint());
    h.Add(MaxHitPoint());
    h.Add(IsInCombat());
    h.Add(AreChainsBroken);
}

}  // namespace VYR::Actor::RiverMonster
