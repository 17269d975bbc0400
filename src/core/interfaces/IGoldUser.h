// Something that holds gold (hero).
#pragma once

#include <cstdint>

#include "platform/events/event.h"

class IGoldUser {
  public:
    virtual ~IGoldUser() = default;

    /// Gold held. Change-only, raising OnGoldUpdate.
    virtual std::int32_t CurrentGold() const = 0;
    virtual void SetCurrentGold(std::int32_t gold) = 0;
    /// (new amount).
    virtual platform::Event<std::int32_t>& OnGoldUpdate() = 0;
};
