/*
 * Moves a unit at a fixed velocity over several frames. ApplyEffect turns distance and speed into
 * a duration and starts a free coroutine on the world's scheduler. That coroutine keeps only a Ref
 * to the unit and looks it up again at each step, since the unit can vanish between ticks.
 */
#include "abilities/effects/VYR_AbilityEffect_Displacement.h"

#include <cmath>

#include "platform/navigation/nav_agent.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace VYR::Controllers::Abilities {
namespace {

platform::Routine Displacement(platform::Ref<platform::GameObject> target, glm::vec3 velocity,
                               float duration) {
    float timer = 0.0f;
    // Time is checked before a step and each step covers a whole frame: 0.25 s at 0.1 s per frame
    // gives three steps.
    while (timer < duration) {
        platform::GameObject* unit = target.Get();
        if (!unit) co_return;
        const float dt = unit->world().Time().DeltaTime();
        const glm::vec3 offset = velocity * dt;
        platform::NavAgent* agent = unit->GetComponent<platform::NavAgent>();
        if (agent) {
            agent->SetIsStopped(true);
            agent->Move(offset);
        } else {
            unit->transform().SetPosition(unit->transform().Position() + offset);
        }
        timer += dt;
        co_await platform::NextTick{};
    }
    if (platform::GameObject* unit = target.Get())
        if (platform::NavAgent* agent = unit->GetComponent<platform::NavAgent>())
            agent->SetIsStopped(false);
}

}  // namespace

bool VYR_AbilityEffect_Displacement::ApplyEffect(platform::GameObject& target,
                                                 const glm::vec3& direction, float distance,
                                                 float speed) const {
    if (!std::isfinite(distance) || !std::isfinite(speed) || distance == 0.0f || speed == 0.0f)
        return false;
    // Only the sign of speed sets the way: distance 6 at speed -3 lasts 2 s and moves against
    // direction, while distance -6 at speed 3 lasts 2 s along it.
    const float duration = std::abs(distance / speed);
    target.world().Routines().Start(
        platform::Segment::Frame,
        Displacement(platform::Ref<platform::GameObject>(&target), direction * speed, duration));
    return true;
}

}  // namespace VYR::Controllers::Abilities
