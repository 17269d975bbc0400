// Something with hit points. Implementers run the shared rules of core/rules/DamageableRules.h
// for HitPoint and IsAlive so every unit reports health and death identically.
#pragma once

#include <cstdint>

#include "core/interfaces/Forward.h"
#include "core/types/DamageInt.h"
#include "platform/events/event.h"

namespace VYR::Actor {

class IDamageable {
  public:
    virtual ~IDamageable() = default;

    /// (new maximum). Every-set, raised by SetMaxHitPoint.
    virtual platform::Event<std::int32_t>& OnMaxHealthChanged() = 0;
    /// Maximum hit points. Setting it does not clamp HitPoint.
    virtual std::int32_t MaxHitPoint() const = 0;
    virtual void SetMaxHitPoint(std::int32_t maxHitPoint) = 0;

    /// (requested − old hit points): negative for damage; a heal past the maximum reports the
    /// full requested amount. Raised on every SetHitPoint.
    virtual platform::Event<std::int32_t>& OnHealthChanged() = 0;
    /// (HitPoint == MaxHitPoint). Raised on every SetHitPoint, after OnHealthChanged.
    virtual platform::Event<bool>& OnIsFullHealth() = 0;
    /// Read-only: HitPoint == MaxHitPoint.
    virtual bool IsFullHealth() const = 0;

    /// Hit points. Setter = DamageableRules::SetHitPoint: stores min(value, MaxHitPoint) (no lower
    /// clamp), raises OnHealthChanged, OnIsFullHealth, then sets IsAlive to (HitPoint > 0).
    virtual std::int32_t HitPoint() const = 0;
    virtual void SetHitPoint(std::int32_t hitPoint) = 0;

    /// Shield points. Silent.
    virtual std::int32_t ShieldPoint() const = 0;
    virtual void SetShieldPoint(std::int32_t shieldPoint) = 0;
    /// Maximum shield points. Silent.
    virtual std::int32_t MaxShieldPoint() const = 0;
    virtual void SetMaxShieldPoint(std::int32_t maxShieldPoint) = 0;

    /// (new value). Change-only; on becoming false it is followed by IKillable::OnIsDead.
    virtual platform::Event<bool>& OnIsAlive() = 0;
    /// Setter = DamageableRules::SetIsAlive. Starts false until the first positive HitPoint.
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool isAlive) = 0;

    /// The fighter that dealt the last hit, or null (stored as a Ref). Silent, except for the
    /// hero, which raises IHeroFighter::OnGetHit on every set.
    virtual IFighter* LastAttacker() const = 0;
    virtual void SetLastAttacker(IFighter* attacker) = 0;

    /// The last hit received, or null. Silent. The damage step sets it before LastAttacker.
    virtual DamageIntPtr LastDamageReceived() const = 0;
    virtual void SetLastDamageReceived(DamageIntPtr damage) = 0;

    /// (new value). Every-set.
    virtual platform::Event<bool>& OnInvulnerable() = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual void SetIsInvulnerable(bool isInvulnerable) = 0;

    /// Carried from templates and grown on level-up; no formula reads it. Silent.
    virtual float MentalDefense() const = 0;
    virtual void SetMentalDefense(float value) = 0;
    /// Carried from templates and grown on level-up; no formula reads it. Silent.
    virtual float CrowdControlResistance() const = 0;
    virtual void SetCrowdControlResistance(float value) = 0;
    /// Carried from templates and grown on level-up; no formula reads it. Silent.
    virtual float Courage() const = 0;
    virtual void SetCourage(float value) = 0;
    /// Defence against PHYSICAL hits, read by the damage formulas. Silent.
    virtual float PhysicalDefense() const = 0;
    virtual void SetPhysicalDefense(float value) = 0;
    /// Defence against MAGICAL hits, read by the damage formulas. Silent.
    virtual float MagicalDefense() const = 0;
    virtual void SetMagicalDefense(float value) = 0;

    /// Hit points restored per regeneration tick. Silent.
    virtual std::int32_t HitPointRegeneration() const = 0;
    virtual void SetHitPointRegeneration(std::int32_t hitPointsPerTick) = 0;
    /// Seconds between regeneration ticks. Silent.
    virtual float HitPointRegenerationInterval() const = 0;
    virtual void SetHitPointRegenerationInterval(float seconds) = 0;
};

}  // namespace VYR::Actor
