// The hero's score sheet.
#pragma once

#include <cstdint>

#include "core/types/DamageInt.h"
#include "platform/events/event.h"

namespace VYR::Actor {

class IScorer {
  public:
    virtual ~IScorer() = default;

    /// Heroes killed. Change-only, raising OnKDAChanged.
    virtual std::int32_t HeroKills() const = 0;
    virtual void SetHeroKills(std::int32_t count) = 0;
    /// Own deaths. Change-only, raising OnKDAChanged.
    virtual std::int32_t Deaths() const = 0;
    virtual void SetDeaths(std::int32_t count) = 0;
    /// Assists on hero kills. Change-only, raising OnKDAChanged.
    virtual std::int32_t HeroAssists() const = 0;
    virtual void SetHeroAssists(std::int32_t count) = 0;
    /// Minions and monsters killed. Change-only, raising OnKDAChanged.
    virtual std::int32_t MinionKills() const = 0;
    virtual void SetMinionKills(std::int32_t count) = 0;
    /// Towers killed. Change-only, raising OnKDAChanged.
    virtual std::int32_t TowerKills() const = 0;
    virtual void SetTowerKills(std::int32_t count) = 0;

    /// Every hit taken this match; edited in place. Silent.
    virtual DamageIntList& TotalDamageTaken() = 0;
    virtual const DamageIntList& TotalDamageTaken() const = 0;
    virtual void SetTotalDamageTaken(DamageIntList list) = 0;
    /// Every hit dealt this match; edited in place. Silent.
    virtual DamageIntList& TotalDamageDealt() = 0;
    virtual const DamageIntList& TotalDamageDealt() const = 0;
    virtual void SetTotalDamageDealt(DamageIntList list) = 0;

    /// (). Raised when any of the five counters changes.
    virtual platform::Event<>& OnKDAChanged() = 0;
};

}  // namespace VYR::Actor
