// Something whose death pays out.
#pragma once

#include <cstdint>

#include "core/interfaces/Forward.h"
#include "platform/events/event.h"

namespace VYR::Actor {

class IKillable {
  public:
    virtual ~IKillable() = default;

    /// (killer = LastAttacker, may be null; victim = the unit itself). Raised by the IsAlive rule
    /// (DamageableRules::SetIsAlive) when the unit dies: the one place death is detected.
    virtual platform::Event<IAttacker*, IFighter*>& OnIsDead() = 0;
    /// Experience awarded to the killer. Silent.
    virtual std::int32_t ExperienceOnDeath() const = 0;
    virtual void SetExperienceOnDeath(std::int32_t experience) = 0;
    /// Gold awarded to the killer. Silent.
    virtual std::int32_t GoldOnDeath() const = 0;
    virtual void SetGoldOnDeath(std::int32_t gold) = 0;
};

}  // namespace VYR::Actor
