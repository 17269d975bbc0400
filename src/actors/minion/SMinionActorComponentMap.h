// References from a minion's model to its own platform components (set by its object template).
#pragma once

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/refs/ref.h"

namespace VYR::Actor::Minion {

struct SMinionActorComponentMap {
    /// Moves the minion on the navigation mesh.
    platform::Ref<platform::NavAgent> NavAgent;
    /// The minion's animation parameters.
    platform::Ref<platform::Animator> MinionAnimator;
};

}  // namespace VYR::Actor::Minion
