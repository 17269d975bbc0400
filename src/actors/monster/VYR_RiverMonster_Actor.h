// The river monster's model: every number and flag of one monster behind properties whose
// setters raise the change events of the capability interfaces; no behaviour beyond the setters'
// rules.
//
// Event kinds beyond the shared ones (Props):
//   IsTargettable, IsInCombat, TargetInRange (by identity)   change-only
//   IsLookingForTarget                                        pulse
//   MaxHitPoint, IsInvulnerable, IsStun, LastEnemyHit/Killed/KillAssist   every-set
//   HitPoint, IsAlive    the shared damageable rules (OnIsDead(LastAttacker, this) on death)
//   Icon, Team, TargetDescription, ActorName    silent, an equal value ignored
//   everything else                             silent
//
// AreChainsBroken is a plain field: the chain-breaking view sets it once and nothing resets it,
// so a monster that left combat slams at once when it is attacked again. A fresh monster (made
// from the object template) always starts chained.
#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces/ICombatState.h"
#include "core/interfaces/ICrowdControllable.h"
#include "core/interfaces/IFighter.h"
#include "core/props/Props.h"
#include "core/rules/DamageableRules.h"
#include "core/rules/TargetGeometry.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::RiverMonster {

// Setters hand the stored field to a Props or DamageableRules helper when the write has a rule or
// an event, and assign it directly when it has neither. Write through the setters even inside this
// class: touching a field directly skips its event. Other actors are held as platform::Ref and
// unwrapped with Get() at each read, so no raw pointer is cached here.
class VYR_RiverMonster_Actor : public platform::Component,
                               public virtual IFighter,
                               public virtual ICombatState,
                               public virtual ICrowdControllable {
  public:
    /// Seconds the chains take to break on the first entry into combat.
    static constexpr float kBreakingChainsDuration = 2.0f;

    /// Set true once by the chain-breaking view; read by the combat loop.
    bool AreChainsBroken = false;
    float BreakingChainsDuration() const { return kBreakingChainsDuration; }

    // --- IToken
    const std::string& Icon() const override { return _icon; }
    // Takes the text by value so that it can be moved in. An equal text leaves the stored string
    // untouched, so character pointers into it stay valid; a different one may invalidate them.
    void SetIcon(std::string icon) override {
        if (_icon != icon) _icon = std::move(icon);
    }
    const std::string& ActorName() const override { return _actorName; }
    void SetActorName(std::string name) override {
        if (_actorName != name) _actorName = std::move(name);
    }
    ::Team Team() const override { return _team; }
    // The type is written ::Team because the member function Team() hides that name inside the
    // class. A change raises no event, so code that depends on the side has to read it again.
    void SetTeam(::Team team) override { Props::Silent(_team, team); }
    VYR_ETargetDescription TargetDescription() const override { return _targetDescription; }
    void SetTargetDescription(VYR_ETargetDescription d) override {
        Props::Silent(_targetDescription, d);
    }

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    // Computed from the transform at each call; there is no stored copy to keep in step when the
    // monster moves.
    glm::vec2 Position() const override { return GroundPosition(transform()); }
    platform::Event<bool>& OnIsTargettable() override { return _onIsTargettable; }
    bool IsTargettable() const override { return _isTargettable; }
    // The flag starts true, so setting true on a fresh monster raises nothing; the first false
    // raises the event, and a second false is ignored.
    void SetIsTargettable(bool value) override {
        Props::ChangeOnly(_isTargettable, value, _onIsTargettable);
    }
    bool IsDisplaceable() const override { return _isDisplaceable; }
    void SetIsDisplaceable(bool value) override { Props::Silent(_isDisplaceable, value); }

    // --- IDamageable
    platform::Event<std::int32_t>& OnMaxHealthChanged() override { return _onMaxHealthChanged; }
    std::int32_t MaxHitPoint() const override { return _maxHitPoint; }
    // Raises even for an equal value: setting 500 twice notifies twice. Only the maximum is handed
    // over, so this setter leaves _hitPoint alone, and a caller who wants both changed sets both.
    void SetMaxHitPoint(std::int32_t value) override {
        Props::EverySet(_maxHitPoint, value, _onMaxHealthChanged);
    }
    platform::Event<std::int32_t>& OnHealthChanged() override { return _onHealthChanged; }
    platform::Event<bool>& OnIsFullHealth() override { return _onIsFullHealth; }
    // Worked out on demand from the model, so there is no stored flag that could disagree with the
    // hit points.
    bool IsFullHealth() const override { return DamageableRules::IsFullHealth(*this); }
    std::int32_t HitPoint() const override { return _hitPoint; }
    // The rule gets the field to write and the whole model, because it needs the public accessors
    // to reach the events and the other health values.
    void SetHitPoint(std::int32_t value) override {
        DamageableRules::SetHitPoint(_hitPoint, value, *this);
    }
    std::int32_t ShieldPoint() const override { return _shieldPoint; }
    // The helper sees only the field and the new value, not MaxShieldPoint, so keeping the shield
    // within its maximum is up to the caller.
    void SetShieldPoint(std::int32_t value) override { Props::Silent(_shieldPoint, value); }
    std::int32_t MaxShieldPoint() const override { return _maxShieldPoint; }
    void SetMaxShieldPoint(std::int32_t value) override { Props::Silent(_maxShieldPoint, value); }
    platform::Event<bool>& OnIsAlive() override { return _onIsAlive; }
    bool IsAlive() const override { return _isAlive; }
    // Death reports LastAttacker, so record the attacker before the call that ends the monster's
    // life; otherwise the event names the previous one.
    void SetIsAlive(bool value) override { DamageableRules::SetIsAlive(_isAlive, value, *this); }
    IFighter* LastAttacker() const override { return _lastAttacker.Get(); }
    void SetLastAttacker(IFighter* attacker) override { Props::Silent(_lastAttacker, attacker); }
    DamageIntPtr LastDamageReceived() const override { return _lastDamageReceived; }
    // Replaces the record on every call, with no comparison and no event. Listeners of other
    // events that read it see whatever was stored last, so store it before raising them.
    void SetLastDamageReceived(DamageIntPtr damage) override {
        _lastDamageReceived = std::move(damage);
    }
    platform::Event<bool>& OnInvulnerable() override { return _onInvulnerable; }
    bool IsInvulnerable() const override { return _isInvulnerable; }
    // Renewing invulnerability while it is already on notifies again, so listeners must cope with
    // repeated equal values.
    void SetIsInvulnerable(bool value) override {
        Props::EverySet(_isInvulnerable, value, _onInvulnerable);
    }
    float MentalDefense() const override { return _mentalDefense; }
    // This and the other defensive numbers below are stored as given, with no range check: -10
    // reads back as -10. Nobody is notified, so read them at the moment of use.
    void SetMentalDefense(float value) override { _mentalDefense = value; }
    float CrowdControlResistance() const override { return _crowdControlResistance; }
    void SetCrowdControlResistance(float value) override { _crowdControlResistance = value; }
    float Courage() const override { return _courage; }
    void SetCourage(float value) override { _courage = value; }
    float PhysicalDefense() const override { return _physicalDefense; }
    void SetPhysicalDefense(float value) override { _physicalDefense = value; }
    float MagicalDefense() const override { return _magicalDefense; }
    void SetMagicalDefense(float value) override { _magicalDefense = value; }
    std::int32_t HitPointRegeneration() const override { return _hitPointRegeneration; }
    // Amount and interval are independent values and nothing here runs a timer; the code that
    // heals the monster reads both. Each starts at 0.
    void SetHitPointRegeneration(std::int32_t value) override { _hitPointRegeneration = value; }
    float HitPointRegenerationInterval() const override { return _hitPointRegenerationInterval; }
    void SetHitPointRegenerationInterval(float seconds) override {
        _hitPointRegenerationInterval = seconds;
    }

    // --- IKillable
    platform::Event<IAttacker*, IFighter*>& OnIsDead() override { return _onIsDead; }
    std::int32_t ExperienceOnDeath() const override { return _experienceOnDeath; }
    // Experience and gold both start at 0 and are read as they stand when asked for, so set them
    // before the monster can die.
    void SetExperienceOnDeath(std::int32_t value) override { _experienceOnDeath = value; }
    std::int32_t GoldOnDeath() const override { return _goldOnDeath; }
    void SetGoldOnDeath(std::int32_t value) override { _goldOnDeath = value; }

    // --- ICombatState
    platform::Event<bool>& OnCombatStateChanged() override { return _onCombatStateChanged; }
    bool IsInCombat() const override { return _isInCombat; }
    // Repeating true during a fight raises nothing; listeners hear one event on entering combat
    // and one on leaving it.
    void SetIsInCombat(bool value) override {
        Props::ChangeOnly(_isInCombat, value, _onCombatStateChanged);
    }

    // --- ICrowdControllable
    /// Raised on every set; the stun reaction (a crowd-control controller on the monster's
    /// object) listens to it. Nothing in the jungle stuns the monster yet.
    platform::Event<bool>& OnIsStun() override { return _onIsStun; }
    bool IsStun() const override { return _isStun; }
    // A second stun during the first still raises, which lets a listener react to each one.
    // Setting false on a monster that is not stunned raises too.
    void SetIsStun(bool value) override { Props::EverySet(_isStun, value, _onIsStun); }

    // --- IAttacker
    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* TargetInRange() const override { return _targetInRange.Get(); }
    // Going from target A to B raises once, and setting B again raises nothing. Clearing the
    // target counts as a change, so listeners must accept null.
    void SetTargetInRange(ITargettable* target) override {
        Props::ChangeOnly(_targetInRange, target, _onTargetChange);
    }
    float DistanceFromTarget() const override {
        // The Actor:: prefix is required: without it, the name would find this member function,
        // which takes no arguments, and not the namespace helper.
        return Actor::DistanceFromTarget(transform(), TargetInRange());
    }
    platform::Event<>& OnIsLookingForTarget() override { return _onIsLookingForTarget; }
    bool IsLookingForTarget() const override { return _isLookingForTarget; }
    // The event carries no value, so a listener that needs the state calls IsLookingForTarget().
    void SetIsLookingForTarget(bool value) override {
        Props::Pulse(_isLookingForTarget, value, _onIsLookingForTarget);
    }
    platform::Event<ITargettable*>& OnEnemyHit() override { return _onEnemyHit; }
    ITargettable* LastEnemyHit() const override { return _lastEnemyHit.Get(); }
    // Three hits on the same target raise three events; a change-only setter would report just the
    // first.
    void SetLastEnemyHit(ITargettable* target) override {
        Props::EverySet(_lastEnemyHit, target, _onEnemyHit);
    }
    platform::Event<IFighter*>& OnEnemyKill() override { return _onEnemyKill; }
    IFighter* LastEnemyKilled() const override { return _lastEnemyKilled.Get(); }
    void SetLastEnemyKilled(IFighter* victim) override {
        Props::EverySet(_lastEnemyKilled, victim, _onEnemyKill);
    }
    platform::Event<IKillable*>& OnEnemyKillAssist() override { return _onEnemyKillAssist; }
    IKillable* LastEnemyKillAssist() const override { return _lastEnemyKillAssist.Get(); }
    // The victim is passed as IKillable here but as IFighter for a kill, so one handler signature
    // does not fit both events.
    void SetLastEnemyKillAssist(IKillable* victim) override {
        Props::EverySet(_lastEnemyKillAssist, victim, _onEnemyKillAssist);
    }
    std::int32_t PhysicalDamage() const override { return _physicalDamage; }
    void SetPhysicalDamage(std::int32_t value) override { _physicalDamage = value; }
    std::int32_t MagicalDamage() const override { return _magicalDamage; }
    void SetMagicalDamage(std::int32_t value) override { _magicalDamage = value; }
    float AutoAttackInterval() const override { return _autoAttackInterval; }
    // In seconds, and 0 until set, so give it a value before an attack loop waits on it.
    void SetAutoAttackInterval(float seconds) override { _autoAttackInterval = seconds; }
    float AutoAttackRange() const override { return _autoAttackRange; }
    void SetAutoAttackRange(float range) override { _autoAttackRange = range; }
    std::int32_t CriticalDamageChance() const override { return _criticalDamageChance; }
    // A whole percentage: 25 means 25 percent. Passing a fraction such as 0.25 would convert to 0.
    void SetCriticalDamageChance(std::int32_t percent) override { _criticalDamageChance = percent; }
    std::int32_t PhysicalArmorPenetration() const override { return _physicalArmorPenetration; }
    // Stored as an integer, unlike the magical counterpart: 12.5 passed here becomes 12, while
    // SetMagicalPenetration keeps the half.
    void SetPhysicalArmorPenetration(std::int32_t value) override {
        _physicalArmorPenetration = value;
    }
    float MagicalPenetration() const override { return _magicalPenetration; }
    void SetMagicalPenetration(float value) override { _magicalPenetration = value; }

    // Team, target, shield and attack numbers are left out, so two models that differ only in
    // those hash the same.
    void HashState(platform::StateHasher& hasher) const override;

  private:
    std::string _icon;
    // True from construction while _isAlive starts false, so this flag alone does not tell whether
    // the monster is alive.
    bool _isTargettable = true;
    bool _isDisplaceable = false;
    platform::Ref<ITargettable> _targetInRange;
    bool _isLookingForTarget = false;
    ::Team _team = ::Team::NEUTRAL;
    VYR_ETargetDescription _targetDescription = VYR_ETargetDescription::Monster;
    std::string _actorName;
    std::int32_t _maxHitPoint = 0;
    std::int32_t _hitPoint = 0;
    std::int32_t _shieldPoint = 0;
    std::int32_t _maxShieldPoint = 0;
    // A fresh model is not alive and has 0 hit points; setup has to give it a maximum, its health
    // and life through the setters.
    bool _isAlive = false;
    platform::Ref<IFighter> _lastAttacker;
    bool _isInCombat = false;
    platform::Ref<IFighter> _lastEnemyKilled;
    platform::Ref<ITargettable> _lastEnemyHit;
    platform::Ref<IKillable> _lastEnemyKillAssist;
    bool _isInvulnerable = false;
    DamageIntPtr _lastDamageReceived;
    std::int32_t _experienceOnDeath = 0;
    std::int32_t _goldOnDeath = 0;
    float _autoAttackRange = 0.0f;
    bool _isStun = false;
    std::int32_t _physicalDamage = 0;
    std::int32_t _magicalDamage = 0;
    float _autoAttackInterval = 0.0f;
    float _mentalDefense = 0.0f;
    float _crowdControlResistance = 0.0f;
    float _courage = 0.0f;
    float _physicalDefense = 0.0f;
    float _magicalDefense = 0.0f;
    std::int32_t _hitPointRegeneration = 0;
    float _hitPointRegenerationInterval = 0.0f;
    std::int32_t _criticalDamageChance = 0;
    std::int32_t _physicalArmorPenetration = 0;
    float _magicalPenetration = 0.0f;

    // The events live inside the model and their accessors return references, so such a reference
    // must not be used after the monster is destroyed.
    platform::Event<bool> _onIsTargettable;
    platform::Event<ITargettable*> _onTargetChange;
    platform::Event<> _onIsLookingForTarget;
    platform::Event<std::int32_t> _onMaxHealthChanged;
    // This event and the three after it are raised by no setter here directly; the damageable
    // rules reach them through the public accessors.
    platform::Event<std::int32_t> _onHealthChanged;
    platform::Event<bool> _onIsFullHealth;
    platform::Event<bool> _onIsAlive;
    platform::Event<IAttacker*, IFighter*> _onIsDead;
    platform::Event<bool> _onCombatStateChanged;
    platform::Event<IFighter*> _onEnemyKill;
    platform::Event<ITargettable*> _onEnemyHit;
    platform::Event<IKillable*> _onEnemyKillAssist;
    platform::Event<bool> _onInvulnerable;
    platform::Event<bool> _onIsStun;
};

}  // namespace VYR::Actor::RiverMonster
