// Fast access to a hero's sibling components, filled by the kits that add them
// (src/content/heroes) and by the unit presentation (the animator).
//
// The fields are plain component refs because the hero model sits below movement, targeting and
// combat and may not name their types; a reader casts to the type noted beside each field. Each
// field reads null once its component is destroyed.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Hero {

struct VYR_HeroComponents_Map {
    platform::Ref<platform::Component> Agent;         ///< navigation agent
    platform::Ref<platform::Component> HeroAnimator;  ///< animation controller
    platform::Ref<platform::Component>
        HeroNavigationController;  ///< VYR_Abs_HeroNavigation_Controller<T>
    platform::Ref<platform::Component>
        HeroMovementController;  ///< VYR_Abs_HeroMovement_Controller<T>
    platform::Ref<platform::Component>
        HeroTargetDeciderController;  ///< VYR_Hero_TargetDecider_Controller
    platform::Ref<platform::Component>
        HeroTargetChaserController;  ///< VYR_Hero_TargetChaser_Controller
    platform::Ref<platform::Component>
        goldSpenderController;  ///< VYR_Abs_GoldSpender_Controller<T>
};

}  // namespace VYR::Actor::Hero
