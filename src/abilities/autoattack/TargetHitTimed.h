// Jelina's record of her hits on one target: HitCount, and _timer whole seconds left. Its timer
// routine (per frame, on the owner given at construction, first step inside the construction)
// takes 1 off every second and raises OnTimeExpired(record) at 0. Setting the timer back does
// not restart the 1-second ticks, so a record expires between timer - 1 and timer seconds after
// its last reset.
#pragma once

#include <cstdint>

#include "core/interfaces/ITargettable.h"
#include "platform/events/event.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Abilities {

class TargetHitTimed {
  public:
    TargetHitTimed(Actor::ITargettable* key, std::int32_t hitCount, std::int32_t timer,
                   platform::Component& owner);
    TargetHitTimed(const TargetHitTimed&) = delete;
    TargetHitTimed& operator=(const TargetHitTimed&) = delete;
    ~TargetHitTimed() { ResetState(); }

    platform::Ref<Actor::ITargettable> Key;
    std::int32_t HitCount = 0;
    platform::Event<TargetHitTimed&> OnTimeExpired;

    std::int32_t Timer() const { return _timer; }
    void ResetTimerToValue(std::int32_t timer) { _timer = timer; }
    void UpdateHitCount() { ++HitCount; }
    /// Stops the timer routine.
    void ResetState() { _handle.Stop(); }

  private:
    platform::Routine _Timer();

    std::int32_t _timer = 0;
    platform::RoutineHandle _handle;
};

}  // namespace VYR::Controllers::Abilities
