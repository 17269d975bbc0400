// Something that attacks.
#pragma once

#include <cstdint>

#include "core/interfaces/Forward.h"
#include "platform/events/event.h"

namespace VYR::Actor {

class IAttacker {
  public:
    virtual ~IAttacker() = default;

    /// (new target, may be null). Change-only by identity.
    virtual platform::Event<ITargettable*>& OnTargetChange() = 0;
    /// The current target, or null (stored as a Ref: reads null once the target is destroyed).
    virtual ITargettable* TargetInRange() const = 0;
    virtual void SetTargetInRange(ITargettable* target) = 0;

    /// Read-only: 3D distance between this unit's and the target's transform positions, world
    /// units; 0 without a target. Implement with VYR::Actor::DistanceFromTarget.
    virtual float DistanceFromTarget() const = 0;

    /// (). Pulse: setting true asks for a new target, raises, then reads false again.
    virtual platform::Event<>& OnIsLookingForTarget() = 0;
    virtual bool IsLookingForTarget() const = 0;
    virtual void SetIsLookingForTarget(bool isLookingForTarget) = 0;

    /// (target hit). Every-set: set by the damage step after each landed hit.
    virtual platform::Event<ITargettable*>& OnEnemyHit() = 0;
    virtual ITargettable* LastEnemyHit() const = 0;
    virtual void SetLastEnemyHit(ITargettable* target) = 0;

    /// (victim). Every-set: set when this unit is credited with a kill.
    virtual platform::Event<IFighter*>& OnEnemyKill() = 0;
    virtual IFighter* LastEnemyKilled() const = 0;
    virtual void SetLastEnemyKilled(IFighter* victim) = 0;

    /// (victim). Every-set: set when this unit is credited with an assist.
    virtual platform::Event<IKillable*>& OnEnemyKillAssist() = 0;
    virtual IKillable* LastEnemyKillAssist() const = 0;
    virtual void SetLastEnemyKillAssist(IKillable* victim) = 0;

    /// Physical damage stat. Silent.
    virtual std::int32_t PhysicalDamage() const = 0;
    virtual void SetPhysicalDamage(std::int32_t damage) = 0;
    /// Magical damage stat. Silent.
    virtual std::int32_t MagicalDamage() const = 0;
    virtual void SetMagicalDamage(std::int32_t damage) = 0;
    /// Seconds between auto-attacks. Silent.
    virtual float AutoAttackInterval() const = 0;
    virtual void SetAutoAttackInterval(float seconds) = 0;
    /// Auto-attack reach, world units. Silent.
    virtual float AutoAttackRange() const = 0;
    virtual void SetAutoAttackRange(float range) = 0;
    /// Critical hit chance, percent 0..100. Silent.
    virtual std::int32_t CriticalDamageChance() const = 0;
    virtual void SetCriticalDamageChance(std::int32_t percent) = 0;
    /// Physical armour penetration. Silent.
    virtual std::int32_t PhysicalArmorPenetration() const = 0;
    virtual void SetPhysicalArmorPenetration(std::int32_t value) = 0;
    /// Magical penetration. Silent.
    virtual float MagicalPenetration() const = 0;
    virtual void SetMagicalPenetration(float value) = 0;
};

}  // namespace VYR::Actor
