// Something with levels (hero). The hero's level rules live in the hero actor.
#pragma once

#include <cstdint>

#include "platform/events/event.h"

class ILevelGainer {
  public:
    virtual ~ILevelGainer() = default;

    /// Highest level. Silent.
    virtual std::int32_t MaxLevel() const = 0;
    virtual void SetMaxLevel(std::int32_t level) = 0;
    /// Current level. Change-only, raising OnLevelChanged (the hero then grants ability points).
    virtual std::int32_t CurrentLevel() const = 0;
    virtual void SetCurrentLevel(std::int32_t level) = 0;
    /// Read-only: CurrentLevel == MaxLevel.
    virtual bool IsMaxLevel() const = 0;
    /// (new level).
    virtual platform::Event<std::int32_t>& OnLevelChanged() = 0;
};
