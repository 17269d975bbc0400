// The hero's navigation controller; it is what places the hero (IHeroPlacement).
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/interfaces/IHeroPlacement.h"
#include "movement/VYR_Abs_HeroNavigation_Controller.h"

namespace VYR::Controllers::Movement {

// Joins the template's non-virtual teleport to the virtual one of IHeroPlacement, so callers
// holding only the interface reach the agent's warp.
class VYR_HeroNavigation_Controller
    : public VYR_Abs_HeroNavigation_Controller<Actor::Hero::VYR_Hero_Actor>,
      public Actor::Hero::IHeroPlacement {
  public:
    void TeleportCharacter(const glm::vec3& position) override {
        // The qualified name matters: an unqualified call would pick this override again and
        // recurse without end.
        VYR_Abs_HeroNavigation_Controller::TeleportCharacter(position);
    }
};

}  // namespace VYR::Controllers::Movement

extern template class VYR::Controllers::Movement::VYR_Abs_HeroNavigation_Controller<
    VYR::Actor::Hero::VYR_Hero_Actor>;
