// The properties every fighter model holds the same way: identity, the targettable flags, health
// and defences, death payouts and attack numbers, each a field behind the setter rule its
// interface states. Models inherit it and keep only what is their own: the transform and ground
// position, the other capabilities, and any setter whose rule differs (override it).
//
// Event kinds (Props):
//   IsTargettable, TargetInRange (by identity)   change-only
//   IsLookingForTarget                          pulse
//   MaxHitPoint, IsInvulnerable, LastEnemyHit/Killed/KillAssist   every-set
//   HitPoint, IsAlive    the shared damageable rules (OnIsDead(LastAttacker, this) on death)
//   everything else      silent
#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces/IFighter.h"
#include "core/props/Props.h"
#include "core/rules/DamageableRules.h"
#include "core/rules/TargetGeometry.h"
#include "platform/refs/ref.h"

namespace VYR::Actor {

// Keeps the state that fighter models share and sends each write through the rule chosen for that
// property. A caller uses an IFighter setter, the rule updates the private field, and the
// non-silent kinds then raise the event that the matching On... accessor hands out. Health and
// life go through DamageableRules, which receives this object as well as the field because one
// write can affect several properties. The fields are private, so a model that overrides a setter
// must call the base version to store the value. The attacker has to be stored before lethal hit
// points are, since the death event names LastAttacker.
class FighterProperties : public virtual IFighter {
  public:
    /// The model's kind and display name before any template sets them.
    explicit FighterProperties(VYR_ETargetDescription description, std::string actorName = {})
        : _targetDescription(description), _actorName(std::move(actorName)) {}

    // --- IToken
    const std::string& Icon() const override { return _icon; }
    // Text setters take their argument by value and move it on, so a caller that passes a
    // temporary pays for no extra string copy.
    void SetIcon(std::string icon) override { Props::Silent(_icon, std::move(icon)); }
    const std::string& ActorName() const override { return _actorName; }
    void SetActorName(std::string name) override { Props::Silent(_actorName, std::move(name)); }
    ::Team Team() const override { return _team; }
    // The leading :: is needed: inside this class plain Team means the getter, which hides the
    // global enum of the same name.
    void SetTeam(::Team team) override { Props::Silent(_team, team); }
    VYR_ETargetDescription TargetDescription() const override { return _targetDescription; }
    void SetTargetDescription(VYR_ETargetDescription d) override {
        Props::Silent(_targetDescription, d);
    }

    // --- ITargettable (the transform and ground position are the model's)
    bool IsDisplaceable() const override { return _isDisplaceable; }
    void SetIsDisplaceable(bool value) override { Props::Silent(_isDisplaceable, value); }
    // Event accessors return a reference to the member itself, so handlers register on this one
    // fighter. The reference is valid only while the model exists.
    platform::Event<bool>& OnIsTargettable() override { return _onIsTargettable; }
    bool IsTargettable() const override { return _isTargettable; }
    // Change-only: writing true to a fighter that is already targettable raises nothing, so
    // listeners see transitions and must read IsTargettable for the starting state.
    void SetIsTargettable(bool value) override {
        Props::ChangeOnly(_isTargettable, value, _onIsTargettable);
    }

    // --- IDamageable
    platform::Event<std::int32_t>& OnMaxHealthChanged() override { return _onMaxHealthChanged; }
    std::int32_t MaxHitPoint() const override { return _maxHitPoint; }
    // The rule is given only the maximum and its event. Current hit points are not rescaled or
    // refilled here: raising the maximum from 500 to 600 at 500 hit points leaves 500 until
    // someone calls SetHitPoint.
    void SetMaxHitPoint(std::int32_t value) override {
        Props::EverySet(_maxHitPoint, value, _onMaxHealthChanged);
    }
    platform::Event<std::int32_t>& OnHealthChanged() override { return _onHealthChanged; }
    platform::Event<bool>& OnIsFullHealth() override { return _onIsFullHealth; }
    // Computed from the model on each read instead of being stored, so it cannot go stale when
    // either the hit points or the maximum change.
    bool IsFullHealth() const override { return DamageableRules::IsFullHealth(*this); }
    std::int32_t HitPoint() const override { return _hitPoint; }
    // The field goes in by reference because it is private, and *this gives the rule the maximum,
    // the life flag and the events. Store LastAttacker before a lethal value, or OnIsDead will
    // name the previous attacker.
    void SetHitPoint(std::int32_t value) override {
        DamageableRules::SetHitPoint(_hitPoint, value, *this);
    }
    std::int32_t ShieldPoint() const override { return _shieldPoint; }
    // Stored as given: the rule does not see MaxShieldPoint, so no cap is applied in this setter.
    void SetShieldPoint(std::int32_t value) override { Props::Silent(_shieldPoint, value); }
    std::int32_t MaxShieldPoint() const override { return _maxShieldPoint; }
    void SetMaxShieldPoint(std::int32_t value) override { Props::Silent(_maxShieldPoint, value); }
    platform::Event<bool>& OnIsAlive() override { return _onIsAlive; }
    bool IsAlive() const override { return _isAlive; }
    // Shares the damageable rules with SetHitPoint, because a change of life has to raise events
    // beyond a plain store. Writing _isAlive directly would skip them.
    void SetIsAlive(bool value) override { DamageableRules::SetIsAlive(_isAlive, value, *this); }
    IFighter* LastAttacker() const override { return _lastAttacker.Get(); }
    // Silent here, but the hero model overrides it to announce the hit as well. That override
    // sends LastDamageReceived along, so store the damage first and the attacker second.
    void SetLastAttacker(IFighter* attacker) override { Props::Silent(_lastAttacker, attacker); }
    DamageIntPtr LastDamageReceived() const override { return _lastDamageReceived; }
    // Takes the pointer by value and moves it into the field. It is empty until the first set, so
    // readers must test it before using it.
    void SetLastDamageReceived(DamageIntPtr damage) override {
        Props::Silent(_lastDamageReceived, std::move(damage));
    }
    platform::Event<bool>& OnInvulnerable() override { return _onInvulnerable; }
    bool IsInvulnerable() const override { return _isInvulnerable; }
    // Raises even when the flag keeps its value: two writes of true give two OnInvulnerable
    // events, so a handler must not treat each one as a toggle.
    void SetIsInvulnerable(bool value) override {
        Props::EverySet(_isInvulnerable, value, _onInvulnerable);
    }
    float MentalDefense() const override { return _mentalDefense; }
    void SetMentalDefense(float value) override { Props::Silent(_mentalDefense, value); }
    float CrowdControlResistance() const override { return _crowdControlResistance; }
    void SetCrowdControlResistance(float value) override {
        Props::Silent(_crowdControlResistance, value);
    }
    float Courage() const override { return _courage; }
    void SetCourage(float value) override { Props::Silent(_courage, value); }
    float PhysicalDefense() const override { return _physicalDefense; }
    void SetPhysicalDefense(float value) override { Props::Silent(_physicalDefense, value); }
    float MagicalDefense() const override { return _magicalDefense; }
    void SetMagicalDefense(float value) override { Props::Silent(_magicalDefense, value); }
    /// Hit points per regeneration tick.
    std::int32_t HitPointRegeneration() const override { return _hitPointRegeneration; }
    // Data only, with no timer behind it here. The rate follows from both values: 5 points with an
    // interval of 0.5 seconds means 10 hit points per second.
    void SetHitPointRegeneration(std::int32_t value) override {
        Props::Silent(_hitPointRegeneration, value);
    }
    /// Seconds between regeneration ticks.
    float HitPointRegenerationInterval() const override { return _hitPointRegenerationInterval; }
    void SetHitPointRegenerationInterval(float seconds) override {
        Props::Silent(_hitPointRegenerationInterval, seconds);
    }

    // --- IKillable
    platform::Event<IAttacker*, IFighter*>& OnIsDead() override { return _onIsDead; }
    std::int32_t ExperienceOnDeath() const override { return _experienceOnDeath; }
    void SetExperienceOnDeath(std::int32_t value) override {
        Props::Silent(_experienceOnDeath, value);
    }
    std::int32_t GoldOnDeath() const override { return _goldOnDeath; }
    void SetGoldOnDeath(std::int32_t value) override { Props::Silent(_goldOnDeath, value); }

    // --- IAttacker
    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* TargetInRange() const override { return _targetInRange.Get(); }
    // Targets are compared by identity, so choosing the same one again is quiet, while switching
    // targets or clearing with null raises OnTargetChange.
    void SetTargetInRange(ITargettable* target) override {
        Props::ChangeOnly(_targetInRange, target, _onTargetChange);
    }
    /// 3D distance to the target's transform; 0 without a target.
    float DistanceFromTarget() const override {
        // The Actor:: prefix is required. Without it the name would resolve to this member, which
        // takes no arguments and hides the namespace function. Since 0 is also the answer for no
        // target, range checks must test TargetInRange for null first.
        return Actor::DistanceFromTarget(Transform(), TargetInRange());
    }
    platform::Event<>& OnIsLookingForTarget() override { return _onIsLookingForTarget; }
    bool IsLookingForTarget() const override { return _isLookingForTarget; }
    void SetIsLookingForTarget(bool value) override {
        Props::Pulse(_isLookingForTarget, value, _onIsLookingForTarget);
    }
    platform::Event<ITargettable*>& OnEnemyHit() override { return _onEnemyHit; }
    ITargettable* LastEnemyHit() const override { return _lastEnemyHit.Get(); }
    // Every-set matters here: two hits in a row on the same target raise OnEnemyHit twice, where a
    // change-only rule would lose the second.
    void SetLastEnemyHit(ITargettable* target) override {
        Props::EverySet(_lastEnemyHit, target, _onEnemyHit);
    }
    platform::Event<IFighter*>& OnEnemyKill() override { return _onEnemyKill; }
    IFighter* LastEnemyKilled() const override { return _lastEnemyKilled.Get(); }
    // The victim is held through a Ref, which reads null once the victim is destroyed, so a
    // handler that needs the victim should use the event's argument.
    void SetLastEnemyKilled(IFighter* victim) override {
        Props::EverySet(_lastEnemyKilled, victim, _onEnemyKill);
    }
    platform::Event<IKillable*>& OnEnemyKillAssist() override { return _onEnemyKillAssist; }
    IKillable* LastEnemyKillAssist() const override { return _lastEnemyKillAssist.Get(); }
    // Kept as an IKillable, the narrower interface, so code that needs the victim as a target or
    // fighter has to cross-cast and handle a null result.
    void SetLastEnemyKillAssist(IKillable* victim) override {
        Props::EverySet(_lastEnemyKillAssist, victim, _onEnemyKillAssist);
    }
    std::int32_t PhysicalDamage() const override { return _physicalDamage; }
    void SetPhysicalDamage(std::int32_t value) override { Props::Silent(_physicalDamage, value); }
    std::int32_t MagicalDamage() const override { return _magicalDamage; }
    void SetMagicalDamage(std::int32_t value) override { Props::Silent(_magicalDamage, value); }
    /// Seconds.
    float AutoAttackInterval() const override { return _autoAttackInterval; }
    void SetAutoAttackInterval(float seconds) override {
        Props::Silent(_autoAttackInterval, seconds);
    }
    /// World units.
    float AutoAttackRange() const override { return _autoAttackRange; }
    void SetAutoAttackRange(float range) override { Props::Silent(_autoAttackRange, range); }
    /// Percent.
    std::int32_t CriticalDamageChance() const override { return _criticalDamageChance; }
    // A whole number from the percent scale: 25 means a chance of one in four, not 0.25.
    void SetCriticalDamageChance(std::int32_t percent) override {
        Props::Silent(_criticalDamageChance, percent);
    }
    std::int32_t PhysicalArmorPenetration() const override { return _physicalArmorPenetration; }
    void SetPhysicalArmorPenetration(std::int32_t value) override {
        Props::Silent(_physicalArmorPenetration, value);
    }
    // A float, unlike the integer physical armor penetration, so code that groups attributes by
    // type, such as the hero's state hash, lists the two separately.
    float MagicalPenetration() const override { return _magicalPenetration; }
    void SetMagicalPenetration(float value) override { Props::Silent(_magicalPenetration, value); }

  private:
    // Each field with the events its setter raises.
    std::string _icon;
    // Has no default because the constructor demands one. It is declared before _actorName,
    // matching the order of the constructor's initializer list.
    VYR_ETargetDescription _targetDescription;
    std::string _actorName;
    ::Team _team = ::Team::NEUTRAL;
    // A new fighter is targettable yet not alive, so code that picks targets cannot take one flag
    // as proof of the other.
    bool _isTargettable = true;
    platform::Event<bool> _onIsTargettable;
    bool _isDisplaceable = false;

    std::int32_t _maxHitPoint = 0;
    platform::Event<std::int32_t> _onMaxHealthChanged;
    // Starts at 0 together with _isAlive at false, so the two agree before a template supplies
    // health.
    std::int32_t _hitPoint = 0;
    platform::Event<std::int32_t> _onHealthChanged;
    platform::Event<bool> _onIsFullHealth;
    std::int32_t _shieldPoint = 0;
    std::int32_t _maxShieldPoint = 0;
    bool _isAlive = false;
    platform::Event<bool> _onIsAlive;
    platform::Event<IAttacker*, IFighter*> _onIsDead;
    // References to other units are held as Ref rather than as raw pointers, because those units
    // can be destroyed while this model still remembers them.
    platform::Ref<IFighter> _lastAttacker;
    DamageIntPtr _lastDamageReceived;
    bool _isInvulnerable = false;
    platform::Event<bool> _onInvulnerable;
    float _mentalDefense = 0.0f;
    float _crowdControlResistance = 0.0f;
    float _courage = 0.0f;
    float _physicalDefense = 0.0f;
    float _magicalDefense = 0.0f;
    std::int32_t _hitPointRegeneration = 0;
    float _hitPointRegenerationInterval = 0.0f;

    std::int32_t _experienceOnDeath = 0;
    std::int32_t _goldOnDeath = 0;

    platform::Ref<ITargettable> _targetInRange;
    platform::Event<ITargettable*> _onTargetChange;
    bool _isLookingForTarget = false;
    platform::Event<> _onIsLookingForTarget;
    platform::Ref<ITargettable> _lastEnemyHit;
    platform::Event<ITargettable*> _onEnemyHit;
    platform::Ref<IFighter> _lastEnemyKilled;
    platform::Event<IFighter*> _onEnemyKill;
    platform::Ref<IKillable> _lastEnemyKillAssist;
    platform::Event<IKillable*> _onEnemyKillAssist;
    std::int32_t _physicalDamage = 0;
    std::int32_t _magicalDamage = 0;
    float _autoAttackInterval = 0.0f;
    float _autoAttackRange = 0.0f;
    std::int32_t _criticalDamageChance = 0;
    std::int32_t _physicalArmorPenetration = 0;
    float _magicalPenetration = 0.0f;
};

}  // namespace VYR::Actor
