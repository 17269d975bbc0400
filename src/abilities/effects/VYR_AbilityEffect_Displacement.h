// Pushes or pulls a unit in a straight line: |distance / speed| seconds of frame time at `speed`
// world units per second along `direction` (used as given; callers pass unit vectors; a
// negative speed moves backwards).
//
// The move goes through the unit's navigation agent (NavAgent::Move) when it has one, so a
// push never carries a unit through a wall or off the map: a wall stops it and the unit slides
// along it. While pushed, the agent is held (stopped, re-held every step) so it does not walk
// its own path against the push, and it is released when the push ends. Two pushes of one unit
// run side by side and add up; the first to end releases the agent and the other holds it again
// at its next step. A unit without an agent moves its transform.
//
// The routine belongs to no component: it runs to its end even if the pushing ability ends or
// its hero dies, and ends early only when the unit is destroyed. A zero or non-finite distance
// or speed pushes nothing (a zero speed would hold the unit for ever).
#pragma once

#include <glm/vec3.hpp>

namespace platform {
class GameObject;
}

namespace VYR::Controllers::Abilities {

class VYR_AbilityEffect_Displacement {
  public:
    /// Starts the push; its first step runs before this returns. False when nothing is pushed.
    bool ApplyEffect(platform::GameObject& target, const glm::vec3& direction, float distance,
                     float speed) const;
};

}  // namespace VYR::Controllers::Abilities
