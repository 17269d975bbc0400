// Something that spends a resource on abilities (hero; the resource is mana). The hero's
// Resource rule lives in the hero actor.
#pragma once

#include <cstdint>

#include "platform/events/event.h"

class IAbilityRessourceUser {
  public:
    virtual ~IAbilityRessourceUser() = default;

    /// Mana restored per regeneration tick. Silent.
    virtual std::int32_t ResourceRegeneration() const = 0;
    virtual void SetResourceRegeneration(std::int32_t manaPerTick) = 0;
    /// Seconds between mana ticks. Silent.
    virtual float ResourceRegenerationDelay() const = 0;
    virtual void SetResourceRegenerationDelay(float seconds) = 0;
    /// Maximum mana. Every-set, raising OnMaxResourceChanged.
    virtual std::int32_t MaxResource() const = 0;
    virtual void SetMaxResource(std::int32_t maxResource) = 0;
    /// Mana. Every-set: stores min(value, MaxResource), raises OnResourceChanged, OnResourceFull.
    virtual std::int32_t Resource() const = 0;
    virtual void SetResource(std::int32_t resource) = 0;
    /// Extra "full" flag; no rule sets it. Silent.
    virtual bool IsFullResource() const = 0;
    virtual void SetIsFullResource(bool value) = 0;
    /// (stored mana).
    virtual platform::Event<std::int32_t>& OnResourceChanged() = 0;
    /// (new maximum).
    virtual platform::Event<std::int32_t>& OnMaxResourceChanged() = 0;
    /// (Resource == MaxResource).
    virtual platform::Event<bool>& OnResourceFull() = 0;
};
