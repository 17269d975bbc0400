// The hero's damage and heal particles: listens to OnHealthChanged while enabled and plays
// nothing yet (the floating numbers of the hero's panel show the change).
#pragma once

#include <cstdint>

#include "core/interfaces/IDamageable.h"
#include "hud/worldui/VYR_Hero_View.h"

namespace VYR::Views::WorldUI {

class VYR_ViewHero_DamageHealParticles : public VYR_Hero_View<Actor::IDamageable> {
  protected:
    void EnableView(Actor::IDamageable& modelData) override {
        Listen(modelData.OnHealthChanged(), [](std::int32_t) {});
    }
    void DisableView(Actor::IDamageable&) override {}
};

}  // namespace VYR::Views::WorldUI
