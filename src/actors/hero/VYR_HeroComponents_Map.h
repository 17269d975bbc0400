// Fast access to a hero's sibling components, filled by the kits that add them
// (src/content/heroes) and by the unit presentation (the animator).
//
// The hero model sits below movement, targeting and combat and may not name their types, so each
// controller's field is typed with the core interface it implements, which is all its readers
// use. Each field reads null once its component is destroyed.
#pragma once

#include "core/interfaces/IGoldSpender.h"
#include "core/interfaces/IHeroMovement.h"
#include "core/interfaces/IHeroPlacement.h"
#include "core/interfaces/IHeroTargetChaser.h"
#include "core/interfaces/IHeroTargetDecider.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::Hero {

struct VYR_HeroComponents_Map {
    platform::Ref<platform::NavAgent> Agent;                 ///< navigation agent
    platform::Ref<platform::Animator> HeroAnimator;          ///< animation controller
    platform::Ref<IHeroPlacement> HeroNavigationController;  ///< VYR_HeroNavigation_Controller
    platform::Ref<IHeroMovement> HeroMovementController;     ///< VYR_HeroMovement_Controller
    platform::Ref<IHeroTargetDecider>
        HeroTargetDeciderController;  ///< VYR_Hero_TargetDecider_Controller
    platform::Ref<IHeroTargetChaser>
        HeroTargetChaserController;                     ///< VYR_Hero_TargetChaser_Controller
    platform::Ref<IGoldSpender> goldSpenderController;  ///< VYR_Abs_GoldSpender_Controller<T>
};

/// The component in `slot`, else the first one of that type on the hero's object (a hero whose
/// kit left the slot empty, such as a bare test hero).
template <class T>
T* MappedOrOwn(const platform::Ref<T>& slot, const platform::Component& hero) {
    if (T* mapped = slot.Get()) return mapped;
    return hero.GetComponent<T>();
}

}  // namespace VYR::Actor::Hero
