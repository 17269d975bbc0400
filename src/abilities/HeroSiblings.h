// Reaching a hero's sibling components, written once for the abilities and the AI.
//
// A sibling is read from its slot of the hero's components map (filled by the kits that add it)
// when the slot holds a component of the asked type, else the hero's object is searched for one:
// heroes put together by hand, and the animator that only a presented hero's map names.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "movement/VYR_HeroMovement_Controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "targeting/hero/VYR_Hero_TargetDecider_Controller.h"

namespace VYR::Controllers::Abilities {

/// The component of type C in `slot` of the hero's components map, else the hero's own, or null.
template <class C>
C* HeroSibling(Actor::Hero::VYR_Hero_Actor& hero, const platform::Ref<platform::Component>& slot) {
    if (auto* part = dynamic_cast<C*>(slot.Get())) return part;
    return hero.GetComponent<C>();
}

inline Movement::VYR_HeroMovement_Controller* HeroMovementOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return HeroSibling<Movement::VYR_HeroMovement_Controller>(
        hero, hero.ComponentsMap().HeroMovementController);
}
inline platform::NavAgent* HeroAgentOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return HeroSibling<platform::NavAgent>(hero, hero.ComponentsMap().Agent);
}
inline platform::Animator* HeroAnimatorOf(Actor::Hero::VYR_Hero_Actor& hero) {
    return HeroSibling<platform::Animator>(hero, hero.ComponentsMap().HeroAnimator);
}
inline Attack::VYR_Hero_TargetDecider_Controller* HeroTargetDeciderOf(
    Actor::Hero::VYR_Hero_Actor& hero) {
    return HeroSibling<Attack::VYR_Hero_TargetDecider_Controller>(
        hero, hero.ComponentsMap().HeroTargetDeciderController);
}

}  // namespace VYR::Controllers::Abilities
