/*
 * Counts a hit record down in one-second ticks and raises its expiry event at zero.
 */
#include "abilities/autoattack/TargetHitTimed.h"

namespace VYR::Controllers::Abilities {

TargetHitTimed::TargetHitTimed(Actor::ITargettable* key, std::int32_t hitCount, std::int32_t timer,
                               platform::Component& owner)
    : Key(key), HitCount(hitCount), _timer(timer) {
    // Needs _timer set beforehand, since the routine's first step reads it at once.
    _handle = owner.StartRoutine(platform::Segment::Frame, _Timer());
}

platform::Routine TargetHitTimed::_Timer() {
    while (_timer > 0) {
        co_await platform::WaitSeconds{1.0f};
        _timer -= 1;
    }
    OnTimeExpired.Raise(*this);
}

}  // namespace VYR::Controllers::Abilities
