// A tower's model: every number and flag of one tower behind properties whose setters raise the
// change events of the capability interfaces, plus the link to the tower before it in its lane.
// No behaviour beyond the setters' rules; towers never move.
//
// Event kinds beyond the shared ones (Props):
//   HasAttacked       setting true stores true and raises OnAttack(true) every time; false: nothing
//   IsTargettable, IsInCombat   change-only
//   TargetInRange     change-only by identity (OnTargetChange)
//   IsLookingForTarget  pulse
//   MaxHitPoint, IsInvulnerable, LastEnemyHit/Killed/KillAssist   every-set
//   HitPoint, IsAlive  the shared damageable rules (OnIsDead(LastAttacker, this) on death)
//   PreviousTower     see SetPreviousTower
//   everything else   silent
#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces/ICombatState.h"
#include "core/interfaces/IFighter.h"
#include "core/interfaces/ILaneNPC.h"
#include "core/props/Props.h"
#include "core/rules/DamageableRules.h"
#include "core/rules/TargetGeometry.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actors::Tower {

using Actor::IAttacker;
using Actor::ICombatState;
using Actor::IFighter;
using Actor::IKillable;
using Actor::ITargettable;
namespace DamageableRules = Actor::DamageableRules;

// The interfaces are virtual bases so that a base they also inherit virtually exists once in the
// tower, and a tower pointer converts to it without ambiguity. Setters follow a few fixed
// patterns: the Props helper named in the body decides whether listeners hear about a write, so
// swapping one helper for another changes what listeners see even though the stored value is the
// same.
class VYR_Tower_Actor : public platform::Component,
                        public virtual IFighter,
                        public virtual ILaneNPC,
                        public virtual ICombatState {
  public:
    // --- IToken
    const std::string& Icon() const override { return _icon; }
    // Taken by value so that a caller can move its string in. An equal string leaves the stored
    // one untouched, and no event tells of a change.
    void SetIcon(std::string icon) override {
        if (_icon != icon) _icon = std::move(icon);
    }
    // Returns a reference to the member, so a caller that keeps it sees later renames; copy the
    // string to hold on to the old name.
    const std::string& ActorName() const override { return _actorName; }
    void SetActorName(std::string name) override {
        if (_actorName != name) _actorName = std::move(name);
    }
    ::Team Team() const override { return _team; }
    // No event is handed to the helper, so code that caches the side must read it again after a
    // change. The side is also part of the state hash.
    void SetTeam(::Team team) override { Props::Silent(_team, team); }
    VYR_ETargetDescription TargetDescription() const override { return _targetDescription; }
    void SetTargetDescription(VYR_ETargetDescription d) override {
        Props::Silent(_targetDescription, d);
    }

    // --- ILaneNPC
    platform::Event<bool>& OnAttack() override { return _onAttack; }
    bool HasAttacked() const override { return _hasAttacked; }
    // False does not clear the flag, so HasAttacked cannot tell whether an attack is going on now.
    // Count attacks through the event: three calls with true give three events.
    void SetHasAttacked(bool value) override {
        Props::EverySetTrueOnly(_hasAttacked, value, _onAttack);
    }
    VYR::Tower::TowerLane Lane() const override { return _lane; }
    void SetLane(VYR::Tower::TowerLane lane) override { Props::Silent(_lane, lane); }

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    // Worked out from the transform on each call, with nothing cached. It is a ground position, so
    // distances taken from it can be smaller than DistanceFromTarget, which also counts height.
    glm::vec2 Position() const override { return Actor::GroundPosition(transform()); }
    platform::Event<bool>& OnIsTargettable() override { return _onIsTargettable; }
    bool IsTargettable() const override { return _isTargettable; }
    // A write of the current value is quiet, so callers may repeat it freely. Life is a separate
    // flag, and this setter does not touch it.
    void SetIsTargettable(bool value) override {
        Props::ChangeOnly(_isTargettable, value, _onIsTargettable);
    }
    bool IsDisplaceable() const override { return _isDisplaceable; }
    void SetIsDisplaceable(bool value) override { Props::Silent(_isDisplaceable, value); }
    // --- IAttacker (looking for a target)
    platform::Event<>& OnIsLookingForTarget() override { return _onIsLookingForTarget; }
    bool IsLookingForTarget() const override { return _isLookingForTarget; }
    // Because the flag drops back after the event, polling IsLookingForTarget is no substitute for
    // subscribing to it.
    void SetIsLookingForTarget(bool value) override {
        Props::Pulse(_isLookingForTarget, value, _onIsLookingForTarget);
    }

    // --- IDamageable
    platform::Event<std::int32_t>& OnMaxHealthChanged() override { return _onMaxHealthChanged; }
    std::int32_t MaxHitPoint() const override { return _maxHitPoint; }
    // Writes the maximum alone: going from 1000 to 1500 leaves the current hit points as they
    // were, so a caller that wants the tower topped up must set HitPoint as well.
    void SetMaxHitPoint(std::int32_t value) override {
        Props::EverySet(_maxHitPoint, value, _onMaxHealthChanged);
    }
    platform::Event<std::int32_t>& OnHealthChanged() override { return _onHealthChanged; }
    platform::Event<bool>& OnIsFullHealth() override { return _onIsFullHealth; }
    std::int32_t HitPoint() const override { return _hitPoint; }
    // The shared rule gets the field to write to and the tower itself. The health events are not
    // passed, so the rule has to reach them, and the other values it needs, through the tower's
    // public interface. Writing _hitPoint directly would bypass that rule.
    void SetHitPoint(std::int32_t value) override {
        DamageableRules::SetHitPoint(_hitPoint, value, *this);
    }
    std::int32_t ShieldPoint() const override { return _shieldPoint; }
    void SetShieldPoint(std::int32_t value) override { Props::Silent(_shieldPoint, value); }
    std::int32_t MaxShieldPoint() const override { return _maxShieldPoint; }
    void SetMaxShieldPoint(std::int32_t value) override { Props::Silent(_maxShieldPoint, value); }
    // Derived on each call and not stored, so there is no flag to keep in step when hit points or
    // their maximum change.
    bool IsFullHealth() const override { return DamageableRules::IsFullHealth(*this); }
    platform::Event<bool>& OnIsAlive() override { return _onIsAlive; }
    bool IsAlive() const override { return _isAlive; }
    // Goes through the same shared rules as HitPoint, with the tower passed along so that the rule
    // can raise the life and death events. Assigning _isAlive directly would leave listeners
    // uninformed.
    void SetIsAlive(bool value) override { DamageableRules::SetIsAlive(_isAlive, value, *this); }
    platform::Event<IAttacker*, IFighter*>& OnIsDead() override { return _onIsDead; }
    IFighter* LastAttacker() const override { return _lastAttacker.Get(); }
    // Store the attacker before the hit-point or life change that may kill the tower. The death
    // event carries whoever is stored at that moment, so a later write would leave the kill with
    // the previous attacker or with none.
    void SetLastAttacker(IFighter* attacker) override { Props::Silent(_lastAttacker, attacker); }

    // --- ICombatState (the tower's combat-state controller)
    platform::Event<bool>& OnCombatStateChanged() override { return _onCombatStateChanged; }
    bool IsInCombat() const override { return _isInCombat; }
    // Safe to repeat on each controller update, since only a switch between in and out of combat
    // reaches the listeners.
    void SetIsInCombat(bool value) override {
        Props::ChangeOnly(_isInCombat, value, _onCombatStateChanged);
    }

    // --- IAttacker
    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* TargetInRange() const override { return _targetInRange.Get(); }
    // Choosing the same unit again is quiet, so a repeated scan does not restart whatever
    // listeners do on a new target. Passing null clears the target, and listeners must then accept
    // a null argument.
    void SetTargetInRange(ITargettable* target) override {
        Props::ChangeOnly(_targetInRange, target, _onTargetChange);
    }
    /// 3D distance to the target's transform; 0 without a target.
    float DistanceFromTarget() const override {
        // The 0 for a missing target looks like a very close one: 0 is within an attack range of
        // 8. Check TargetInRange before comparing this distance with a range.
        return Actor::DistanceFromTarget(transform(), TargetInRange());
    }
    platform::Event<IFighter*>& OnEnemyKill() override { return _onEnemyKill; }
    IFighter* LastEnemyKilled() const override { return _lastEnemyKilled.Get(); }
    // Notifies even when the same unit is stored again, so a unit that comes back and is killed
    // twice counts as two kills.
    void SetLastEnemyKilled(IFighter* victim) override {
        Props::EverySet(_lastEnemyKilled, victim, _onEnemyKill);
    }
    platform::Event<ITargettable*>& OnEnemyHit() override { return _onEnemyHit; }
    ITargettable* LastEnemyHit() const override { return _lastEnemyHit.Get(); }
    // Repeats must notify, because successive attacks often land on one target: three hits on the
    // same unit raise three events, where a change-only setter would raise one.
    void SetLastEnemyHit(ITargettable* target) override {
        Props::EverySet(_lastEnemyHit, target, _onEnemyHit);
    }
    platform::Event<IKillable*>& OnEnemyKillAssist() override { return _onEnemyKillAssist; }
    IKillable* LastEnemyKillAssist() const override { return _lastEnemyKillAssist.Get(); }
    void SetLastEnemyKillAssist(IKillable* victim) override {
        Props::EverySet(_lastEnemyKillAssist, victim, _onEnemyKillAssist);
    }
    float AutoAttackInterval() const override { return _autoAttackInterval; }
    // Silent, so a timer already started with the old interval is not told; code that needs the
    // new value must read it again.
    void SetAutoAttackInterval(float seconds) override {
        Props::Silent(_autoAttackInterval, seconds);
    }
    std::int32_t PhysicalDamage() const override { return _physicalDamage; }
    void SetPhysicalDamage(std::int32_t value) override { Props::Silent(_physicalDamage, value); }
    std::int32_t MagicalDamage() const override { return _magicalDamage; }
    void SetMagicalDamage(std::int32_t value) override { Props::Silent(_magicalDamage, value); }
    /// Stays 0 for a tower. Silent.
    std::int32_t TrueDamage() const { return _trueDamage; }
    void SetTrueDamage(std::int32_t value) { Props::Silent(_trueDamage, value); }

    // --- IDamageable (defences) and IKillable (payouts)
    platform::Event<bool>& OnInvulnerable() override { return _onInvulnerable; }
    bool IsInvulnerable() const override { return _isInvulnerable; }
    // Repeated writes of one value notify each time, so listeners should act on the value they
    // receive and not toggle or count.
    void SetIsInvulnerable(bool value) override {
        Props::EverySet(_isInvulnerable, value, _onInvulnerable);
    }
    DamageIntPtr LastDamageReceived() const override { return _lastDamageReceived; }
    // The handle is moved into the helper to spare a copy. The write is silent, so store it before
    // changing the hit points if health listeners are to read the damage that caused the change.
    void SetLastDamageReceived(DamageIntPtr damage) override {
        Props::Silent(_lastDamageReceived, std::move(damage));
    }
    std::int32_t ExperienceOnDeath() const override { return _experienceOnDeath; }
    void SetExperienceOnDeath(std::int32_t value) override {
        Props::Silent(_experienceOnDeath, value);
    }
    std::int32_t GoldOnDeath() const override { return _goldOnDeath; }
    // No event follows, so a payout reads whatever value is stored when it is made; set it before
    // the tower can die.
    void SetGoldOnDeath(std::int32_t value) override { Props::Silent(_goldOnDeath, value); }
    /// World units.
    float AutoAttackRange() const override { return _autoAttackRange; }
    // Changes the number only. A target already held in TargetInRange is not checked again here,
    // even if the new range no longer covers it.
    void SetAutoAttackRange(float range) override { Props::Silent(_autoAttackRange, range); }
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
    /// No tower rule regenerates.
    std::int32_t HitPointRegeneration() const override { return _hitPointRegeneration; }
    void SetHitPointRegeneration(std::int32_t value) override {
        Props::Silent(_hitPointRegeneration, value);
    }
    float HitPointRegenerationInterval() const override { return _hitPointRegenerationInterval; }
    void SetHitPointRegenerationInterval(float seconds) override {
        Props::Silent(_hitPointRegenerationInterval, seconds);
    }
    /// Percent.
    std::int32_t CriticalDamageChance() const override { return _criticalDamageChance; }
    // Whole percent, so 25 means a quarter of hits. A fraction such as 0.25 would be cut to 0 on
    // conversion to the integer parameter.
    void SetCriticalDamageChance(std::int32_t percent) override {
        Props::Silent(_criticalDamageChance, percent);
    }
    std::int32_t PhysicalArmorPenetration() const override { return _physicalArmorPenetration; }
    void SetPhysicalArmorPenetration(std::int32_t value) override {
        Props::Silent(_physicalArmorPenetration, value);
    }
    float MagicalPenetration() const override { return _magicalPenetration; }
    void SetMagicalPenetration(float value) override { Props::Silent(_magicalPenetration, value); }

    // --- the lane link
    /// The tower before this one in its lane; none for T1 and the nexus. An identical value is
    /// ignored; any other is stored and raises OnPreviousTowerChange() unless it is none.
    platform::Event<>& OnPreviousTowerChange() { return _onPreviousTowerChange; }
    // Gives only the ITargettable view of the linked tower, and null when there is no link, so
    // callers must check before using it.
    ITargettable* PreviousTower() const { return _previousTower.Get(); }
    // Storing before raising lets listeners, who get no argument, read the new link through
    // PreviousTower. Setting A, A, null, B raises on the first A and on B only. Clearing the link
    // is therefore silent, and a listener still tied to the old tower has to find that out by
    // other means.
    void SetPreviousTower(ITargettable* tower) {
        if (_previousTower.Get() == tower) return;
        _previousTower = tower;
        if (tower) _onPreviousTowerChange.Raise();
    }

    // Covers just team, life, current and maximum hit points, and targetability. A difference in
    // another field, such as the target or the shield, does not show in the hash by itself.
    void HashState(platform::StateHasher& hasher) const override;

  private:
    std::string _icon;
    bool _hasAttacked = false;
    // Starts true while _isAlive starts false, so a tower that has not been set up reads as
    // targettable but not alive; the two flags must be checked separately.
    bool _isTargettable = true;
    bool _isDisplaceable = false;
    bool _isLookingForTarget = false;
    VYR::Tower::TowerLane _lane = VYR::Tower::TowerLane::None;
    ::Team _team = ::Team::NEUTRAL;
    VYR_ETargetDescription _targetDescription = VYR_ETargetDescription::Tower;
    std::string _actorName = "Tower";
    // Combat numbers start at zero, so a new tower has 0 of 0 hit points, no damage and no range
    // until its setters have been called.
    std::int32_t _maxHitPoint = 0;
    std::int32_t _hitPoint = 0;
    std::int32_t _shieldPoint = 0;
    std::int32_t _maxShieldPoint = 0;
    bool _isAlive = false;
    // Links to other units are held as platform::Ref and read with Get(), which yields null while
    // nothing is stored.
    platform::Ref<IFighter> _lastAttacker;
    bool _isInCombat = false;
    platform::Ref<ITargettable> _targetInRange;
    platform::Ref<IFighter> _lastEnemyKilled;
    platform::Ref<ITargettable> _lastEnemyHit;
    platform::Ref<IKillable> _lastEnemyKillAssist;
    float _autoAttackInterval = 0.0f;
    std::int32_t _physicalDamage = 0;
    std::int32_t _magicalDamage = 0;
    std::int32_t _trueDamage = 0;
    bool _isInvulnerable = false;
    DamageIntPtr _lastDamageReceived;
    std::int32_t _experienceOnDeath = 0;
    std::int32_t _goldOnDeath = 0;
    float _autoAttackRange = 0.0f;
    float _mentalDefense = 0.0f;
    float _crowdControlResistance = 0.0f;
    float _courage = 0.0f;
    float _physicalDefense = 0.0f;
    float _magicalDefense = 0.0f;
    std::int32_t _hitPointRegeneration = 0;
    float _hitPointRegenerationInterval = 0.0f;
    // In percent, unlike the float resistances above, which have no unit stated here.
    std::int32_t _criticalDamageChance = 0;
    std::int32_t _physicalArmorPenetration = 0;
    float _magicalPenetration = 0.0f;
    platform::Ref<ITargettable> _previousTower;

    // The events live inside the tower and the accessors hand out references to them, so such a
    // reference must not be used after the tower is gone.
    platform::Event<bool> _onAttack;
    platform::Event<bool> _onIsTargettable;
    platform::Event<> _onIsLookingForTarget;
    platform::Event<std::int32_t> _onMaxHealthChanged;
    platform::Event<std::int32_t> _onHealthChanged;
    platform::Event<bool> _onIsFullHealth;
    platform::Event<bool> _onIsAlive;
    // Killer first, then the tower that died. The killer may be null if no attacker was stored
    // before the death.
    platform::Event<IAttacker*, IFighter*> _onIsDead;
    platform::Event<bool> _onCombatStateChanged;
    platform::Event<ITargettable*> _onTargetChange;
    platform::Event<IFighter*> _onEnemyKill;
    platform::Event<ITargettable*> _onEnemyHit;
    platform::Event<IKillable*> _onEnemyKillAssist;
    platform::Event<bool> _onInvulnerable;
    // Carries no argument; listeners read PreviousTower, which is already updated when this is
    // raised.
    platform::Event<> _onPreviousTowerChange;
};

}  // namespace VYR::Actors::Tower
