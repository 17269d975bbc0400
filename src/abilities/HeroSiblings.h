// Reaching a hero's sibling components, written once for the abilities and the AI.
//
// A sibling is read from its slot of the hero's components map (filled by the kits that add it),
// else the hero's object is searched for one: heroes put together by hand, and the animator that
// only a presented hero's map names. The map is typed with the interfaces its readers use, so no
// reader casts.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/IHeroMovement.h"
#include "core/interfaces/IHeroTargetDecider.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace VYR::Controllers::Abilities {

inline Actor::Hero::IHeroMovement* HeroMovementOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return Actor::Hero::MappedOrOwn(hero.ComponentsMap().HeroMovementController, hero);
}
inline platform::NavAgent* HeroAgentOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return Actor::Hero::MappedOrOwn(hero.ComponentsMap().Agent, hero);
}
inline platform::Animator* HeroAnimatorOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return Actor::Hero::MappedOrOwn(hero.ComponentsMap().HeroAnimator, hero);
}
inline Actor::Hero::IHeroTargetDecider* HeroTargetDeciderOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return Actor::Hero::MappedOrOwn(hero.ComponentsMap().HeroTargetDeciderController, hero);
}

}  // namespace VYR::Controllers::Abilities
