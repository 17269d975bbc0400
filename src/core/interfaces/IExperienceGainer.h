// Something that earns experience (hero).
#pragma once

#include <cstdint>

#include "platform/events/event.h"

class IExperienceGainer {
  public:
    virtual ~IExperienceGainer() = default;

    /// Experience towards the next level. Change-only, raising OnExperienceChanged.
    virtual std::int32_t Experience() const = 0;
    virtual void SetExperience(std::int32_t experience) = 0;
    /// Read-only, 0..1: 1 at the maximum level, else Experience / ExperienceToNextLevel.
    virtual float ExperienceNormalized() const = 0;
    /// Experience the current level needs. Change-only, raising OnExperienceToNextLevelChanged.
    virtual std::int32_t ExperienceToNextLevel() const = 0;
    virtual void SetExperienceToNextLevel(std::int32_t experience) = 0;
    /// (normalized experience, 0..1).
    virtual platform::Event<float>& OnExperienceChanged() = 0;
    /// ().
    virtual platform::Event<>& OnExperienceToNextLevelChanged() = 0;
};
