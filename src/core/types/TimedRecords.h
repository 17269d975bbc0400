// Entries of the attack-tracking lists: a unit and the whole seconds its entry stays valid.
// Each entry is its own heap object so the routine counting it down can hold it while the
// list changes around it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/interfaces/IFighter.h"
#include "platform/refs/ref.h"

namespace VYR::Actor {

/// A unit this hero hit recently.
struct TimedTarget {
    TimedTarget(ITargettable* target, std::int32_t timer) : Target(target), Timer(timer) {}
    platform::Ref<ITargettable> Target;  ///< the unit hit; reads null once it is destroyed
    std::int32_t Timer;                  ///< whole seconds of validity left
};

/// A unit that hit this hero recently.
struct TimedFighter {
    TimedFighter(IFighter* fighter, std::int32_t timer) : Fighter(fighter), Timer(timer) {}
    platform::Ref<IFighter> Fighter;  ///< the attacker; reads null once it is destroyed
    std::int32_t Timer;               ///< whole seconds of validity left
};

using TimedTargetList = std::vector<std::shared_ptr<TimedTarget>>;
using TimedFighterList = std::vector<std::shared_ptr<TimedFighter>>;

}  // namespace VYR::Actor
