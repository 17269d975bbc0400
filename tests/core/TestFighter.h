// A minimal actor for tests: implements the fighter interfaces through the core helpers only,
// the way every real actor is meant to.
#pragma once

#include <cstdint>
#include <string>

#include "core/interfaces/ICombatState.h"
#include "core/interfaces/ICrowdControllable.h"
#include "core/interfaces/IFighter.h"
#include "core/interfaces/ILaneNPC.h"
#include "core/interfaces/INavigationUser.h"
#include "core/props/Props.h"
#include "core/rules/DamageableRules.h"
#include "core/rules/TargetGeometry.h"
#include "platform/scene/component.h"

namespace vyr_test {

using namespace VYR::Actor;
namespace Props = VYR::Props;

// Plain storage behind the interfaces: getters read a private field or ask a shared helper, and no
// setter assigns its field directly. A setter passes the field, the new value and, where listeners
// matter, the event to a Props function, whose choice decides when the event is raised. Health and
// life go through DamageableRules instead, because they need more than one field. When adding a
// property, pick the same Props function as the real actors use, or tests will see notifications
// that differ from the game.
class TestFighter : public platform::Component,
                    public IFighter,
                    public ICombatState,
                    public ILaneNPC,
                    public INavigationUser,
                    public ICrowdControllable {
  public:
    // IToken
    const std::string& Icon() const override { return _icon; }
    // Silent is given no event, so a setter built on it notifies nobody and a test has to read the
    // value back through the getter.
    void SetIcon(std::string v) override { Props::Silent(_icon, std::move(v)); }
    const std::string& ActorName() const override { return _actorName; }
    void SetActorName(std::string v) override { Props::Silent(_actorName, std::move(v)); }
    ::Team Team() const override { return _team; }
    // Inside the class the member function Team hides the enum of the same name, so the type has
    // to be written with the leading ::.
    void SetTeam(::Team v) override { Props::Silent(_team, v); }
    VYR_ETargetDescription TargetDescription() const override { return _targetDescription; }
    void SetTargetDescription(VYR_ETargetDescription v) override {
        Props::Silent(_targetDescription, v);
    }

    // ITargettable
    platform::Transform& Transform() const override { return transform(); }
    // Worked out from the transform on each call, so moving the object is enough and there is no
    // second position to keep in step. The result has two components, unlike the transform's
    // three.
    glm::vec2 Position() const override { return GroundPosition(transform()); }
    platform::Event<bool>& OnIsTargettable() override { return _onIsTargettable; }
    bool IsTargettable() const override { return _isTargettable; }
    // ChangeOnly receives the event next to the field, so that it can compare the old value with
    // the new one before notifying. A test that waits for this event has to start from the
    // opposite value; the field begins as true.
    void SetIsTargettable(bool v) override {
        Props::ChangeOnly(_isTargettable, v, _onIsTargettable);
    }
    bool IsDisplaceable() const override { return _isDisplaceable; }
    void SetIsDisplaceable(bool v) override { Props::Silent(_isDisplaceable, v); }

    // IDamageable
    platform::Event<std::int32_t>& OnMaxHealthChanged() override { return _onMaxHealthChanged; }
    std::int32_t MaxHitPoint() const override { return _maxHitPoint; }
    // Only the maximum is handed over here. Lowering it from 420 to 300 leaves a stored health of
    // 420 as it was, unless a listener of the event changes it, so set the health afterwards when
    // the two must agree.
    void SetMaxHitPoint(std::int32_t v) override {
        Props::EverySet(_maxHitPoint, v, _onMaxHealthChanged);
    }
    platform::Event<std::int32_t>& OnHealthChanged() override { return _onHealthChanged; }
    platform::Event<bool>& OnIsFullHealth() override { return _onIsFullHealth; }
    // Derived on demand from the fighter's own getters, so there is no flag that could fall behind
    // when health or its maximum changes.
    bool IsFullHealth() const override { return DamageableRules::IsFullHealth(*this); }
    std::int32_t HitPoint() const override { return _hitPoint; }
    // The rule gets the raw field to write and the fighter itself to reach the maximum and the
    // health events through the interface. It must write through the field: calling SetHitPoint on
    // the fighter from there would come straight back here and recurse.
    void SetHitPoint(std::int32_t v) override { DamageableRules::SetHitPoint(_hitPoint, v, *this); }
    std::int32_t ShieldPoint() const override { return _shieldPoint; }
    // Shield and maximum shield are stored independently of each other, so a test that needs them
    // related sets both.
    void SetShieldPoint(std::int32_t v) override { Props::Silent(_shieldPoint, v); }
    std::int32_t MaxShieldPoint() const override { return _maxShieldPoint; }
    void SetMaxShieldPoint(std::int32_t v) override { Props::Silent(_maxShieldPoint, v); }
    platform::Event<bool>& OnIsAlive() override { return _onIsAlive; }
    bool IsAlive() const override { return _isAlive; }
    // As with health, the rule writes through the field and uses the fighter only to reach its
    // other members. Setting the flag by hand in a test therefore runs the shared life rule rather
    // than a bare assignment.
    void SetIsAlive(bool v) override { DamageableRules::SetIsAlive(_isAlive, v, *this); }
    // Get() yields null once the attacker's object is gone, so callers have to check the result
    // even after a successful SetLastAttacker.
    IFighter* LastAttacker() const override { return _lastAttacker.Get(); }
    void SetLastAttacker(IFighter* v) override { Props::Silent(_lastAttacker, v); }
    DamageIntPtr LastDamageReceived() const override { return _lastDamageReceived; }
    // The pointer is shared and its target const: storing a hit adds an owner, or takes over the
    // caller's when it is moved in, and nobody can alter the damage afterwards.
    void SetLastDamageReceived(DamageIntPtr v) override {
        Props::Silent(_lastDamageReceived, std::move(v));
    }
    platform::Event<bool>& OnInvulnerable() override { return _onInvulnerable; }
    bool IsInvulnerable() const override { return _isInvulnerable; }
    // EverySet takes the same arguments as ChangeOnly but is the other policy: setting the value
    // it already has still counts as a set. Swapping the two would alter how many events a test
    // records.
    void SetIsInvulnerable(bool v) override {
        Props::EverySet(_isInvulnerable, v, _onInvulnerable);
    }
    float MentalDefense() const override { return _mentalDefense; }
    void SetMentalDefense(float v) override { Props::Silent(_mentalDefense, v); }
    float CrowdControlResistance() const override { return _crowdControlResistance; }
    void SetCrowdControlResistance(float v) override { Props::Silent(_crowdControlResistance, v); }
    float Courage() const override { return _courage; }
    void SetCourage(float v) override { Props::Silent(_courage, v); }
    float PhysicalDefense() const override { return _physicalDefense; }
    void SetPhysicalDefense(float v) override { Props::Silent(_physicalDefense, v); }
    float MagicalDefense() const override { return _magicalDefense; }
    void SetMagicalDefense(float v) override { Props::Silent(_magicalDefense, v); }
    std::int32_t HitPointRegeneration() const override { return _hitPointRegeneration; }
    void SetHitPointRegeneration(std::int32_t v) override {
        Props::Silent(_hitPointRegeneration, v);
    }
    float HitPointRegenerationInterval() const override { return _hitPointRegenerationInterval; }
    // The factories fill this from the template's regeneration delay, for example 1.5. Storing it
    // starts no timer; the fighter has no update of its own.
    void SetHitPointRegenerationInterval(float v) override {
        Props::Silent(_hitPointRegenerationInterval, v);
    }

    // IKillable
    platform::Event<IAttacker*, IFighter*>& OnIsDead() override { return _onIsDead; }
    std::int32_t ExperienceOnDeath() const override { return _experienceOnDeath; }
    // The rewards are plain numbers kept for whoever pays them out; storing them here grants
    // nothing.
    void SetExperienceOnDeath(std::int32_t v) override { Props::Silent(_experienceOnDeath, v); }
    std::int32_t GoldOnDeath() const override { return _goldOnDeath; }
    void SetGoldOnDeath(std::int32_t v) override { Props::Silent(_goldOnDeath, v); }

    // IAttacker
    platform::Event<ITargettable*>& OnTargetChange() override { return _onTargetChange; }
    ITargettable* TargetInRange() const override { return _targetInRange.Get(); }
    // Choosing the same target again is not a change, so code may set it each frame without
    // flooding the listeners. Passing null clears the target.
    void SetTargetInRange(ITargettable* v) override {
        Props::ChangeOnly(_targetInRange, v, _onTargetChange);
    }
    float DistanceFromTarget() const override {
        // The qualified name is required: the member function hides the free helper of the same
        // name, and an unqualified call would find only this one, which takes no arguments. The
        // target may be null here, and the helper decides what distance that means.
        return VYR::Actor::DistanceFromTarget(transform(), TargetInRange());
    }
    platform::Event<>& OnIsLookingForTarget() override { return _onIsLookingForTarget; }
    bool IsLookingForTarget() const override { return _isLookingForTarget; }
    // The event has no payload, so it says that a search is wanted and not which value the flag
    // has. Listeners that care read IsLookingForTarget().
    void SetIsLookingForTarget(bool v) override {
        Props::Pulse(_isLookingForTarget, v, _onIsLookingForTarget);
    }
    platform::Event<ITargettable*>& OnEnemyHit() override { return _onEnemyHit; }
    ITargettable* LastEnemyHit() const override { return _lastEnemyHit.Get(); }
    // Hitting the same enemy twice has to be seen as two hits, hence the policy that does not
    // compare with the previous value. The kill and assist setters below follow the same
    // reasoning.
    void SetLastEnemyHit(ITargettable* v) override {
        Props::EverySet(_lastEnemyHit, v, _onEnemyHit);
    }
    platform::Event<IFighter*>& OnEnemyKill() override { return _onEnemyKill; }
    IFighter* LastEnemyKilled() const override { return _lastEnemyKilled.Get(); }
    void SetLastEnemyKilled(IFighter* v) override {
        Props::EverySet(_lastEnemyKilled, v, _onEnemyKill);
    }
    platform::Event<IKillable*>& OnEnemyKillAssist() override { return _onEnemyKillAssist; }
    IKillable* LastEnemyKillAssist() const override { return _lastEnemyKillAssist.Get(); }
    // An assist is recorded as IKillable, while a kill is recorded as IFighter, so a listener of
    // the assist event gets the narrower interface.
    void SetLastEnemyKillAssist(IKillable* v) override {
        Props::EverySet(_lastEnemyKillAssist, v, _onEnemyKillAssist);
    }
    std::int32_t PhysicalDamage() const override { return _physicalDamage; }
    void SetPhysicalDamage(std::int32_t v) override { Props::Silent(_physicalDamage, v); }
    std::int32_t MagicalDamage() const override { return _magicalDamage; }
    void SetMagicalDamage(std::int32_t v) override { Props::Silent(_magicalDamage, v); }
    float AutoAttackInterval() const override { return _autoAttackInterval; }
    // Interval and range are independent inputs for attack code; nothing here schedules an attack
    // or compares the range with DistanceFromTarget().
    void SetAutoAttackInterval(float v) override { Props::Silent(_autoAttackInterval, v); }
    float AutoAttackRange() const override { return _autoAttackRange; }
    void SetAutoAttackRange(float v) override { Props::Silent(_autoAttackRange, v); }
    std::int32_t CriticalDamageChance() const override { return _criticalDamageChance; }
    void SetCriticalDamageChance(std::int32_t v) override {
        Props::Silent(_criticalDamageChance, v);
    }
    std::int32_t PhysicalArmorPenetration() const override { return _physicalArmorPenetration; }
    void SetPhysicalArmorPenetration(std::int32_t v) override {
        Props::Silent(_physicalArmorPenetration, v);
    }
    float MagicalPenetration() const override { return _magicalPenetration; }
    void SetMagicalPenetration(float v) override { Props::Silent(_magicalPenetration, v); }

    // ICombatState (change-only, as for lane units)
    platform::Event<bool>& OnCombatStateChanged() override { return _onCombatStateChanged; }
    bool IsInCombat() const override { return _isInCombat; }
    // Entering combat while already in it must stay quiet, so listeners can treat the event as a
    // transition.
    void SetIsInCombat(bool v) override {
        Props::ChangeOnly(_isInCombat, v, _onCombatStateChanged);
    }

    // ILaneNPC
    VYR::Tower::TowerLane Lane() const override { return _lane; }
    void SetLane(VYR::Tower::TowerLane v) override { Props::Silent(_lane, v); }
    platform::Event<bool>& OnAttack() override { return _onAttack; }
    bool HasAttacked() const override { return _hasAttacked; }
    // The true-only policy keeps the reset to false from looking like another attack, while two
    // attacks in a row are both reported even without a reset between them.
    void SetHasAttacked(bool v) override { Props::EverySetTrueOnly(_hasAttacked, v, _onAttack); }

    // INavigationUser
    std::uint32_t CurrentNavigationLayer() const override { return _currentNavigationLayer; }
    // The layer is an area number such as MapArea::Road (10), not a bit mask, and a step within
    // the same area is no change.
    void SetCurrentNavigationLayer(std::uint32_t v) override {
        Props::ChangeOnly(_currentNavigationLayer, v, _onNavigationLayerChanged);
    }
    platform::Event<std::uint32_t>& OnNavigationLayerChanged() override {
        return _onNavigationLayerChanged;
    }
    platform::Event<bool>& OnStealthChanged() override { return _onStealthChanged; }
    bool IsStealth() const override { return _isStealth; }
    void SetIsStealth(bool v) override { Props::ChangeOnly(_isStealth, v, _onStealthChanged); }

    // ICrowdControllable
    platform::Event<bool>& OnIsStun() override { return _onIsStun; }
    bool IsStun() const override { return _isStun; }
    // Unlike stealth, a repeated stun is announced again, so listeners must cope with receiving
    // true twice in a row.
    void SetIsStun(bool v) override { Props::EverySet(_isStun, v, _onIsStun); }

  private:
    std::string _icon;
    std::string _actorName;
    ::Team _team = ::Team::NEUTRAL;
    VYR_ETargetDescription _targetDescription = VYR_ETargetDescription::Minion;
    // A new fighter can be targeted at once, although it is not yet alive.
    bool _isTargettable = true;
    bool _isDisplaceable = false;
    std::int32_t _maxHitPoint = 0;
    // Health starts at zero and _isAlive at false, so a bare TestFighter is a dead unit. Tests
    // that need a living one set the maximum, the health and the life flag, or let a factory do
    // it.
    std::int32_t _hitPoint = 0;
    std::int32_t _shieldPoint = 0;
    std::int32_t _maxShieldPoint = 0;
    bool _isAlive = false;
    // A Ref observes the other actor without owning it. With a raw pointer here, destroying the
    // attacker would leave this fighter with a dangling address.
    platform::Ref<IFighter> _lastAttacker;
    // Null until the first hit is stored, so check it before reading the damage.
    DamageIntPtr _lastDamageReceived;
    bool _isInvulnerable = false;
    float _mentalDefense = 0, _crowdControlResistance = 0, _courage = 0;
    float _physicalDefense = 0, _magicalDefense = 0;
    std::int32_t _hitPointRegeneration = 0;
    float _hitPointRegenerationInterval = 0;
    std::int32_t _experienceOnDeath = 0;
    std::int32_t _goldOnDeath = 0;
    platform::Ref<ITargettable> _targetInRange;
    bool _isLookingForTarget = false;
    platform::Ref<ITargettable> _lastEnemyHit;
    platform::Ref<IFighter> _lastEnemyKilled;
    platform::Ref<IKillable> _lastEnemyKillAssist;
    std::int32_t _physicalDamage = 0, _magicalDamage = 0;
    float _autoAttackInterval = 0, _autoAttackRange = 0;
    std::int32_t _criticalDamageChance = 0, _physicalArmorPenetration = 0;
    float _magicalPenetration = 0;
    bool _isInCombat = false;
    VYR::Tower::TowerLane _lane = VYR::Tower::TowerLane::None;
    bool _hasAttacked = false;
    // Starts outside any single area, so entering the first real one counts as a change and raises
    // the event.
    std::uint32_t _currentNavigationLayer = MapArea::NoSingleArea;
    bool _isStealth = false;
    bool _isStun = false;

    // The events are members, and the On...() accessors return references to them, so such a
    // reference must not be used after the fighter is destroyed.
    platform::Event<bool> _onIsTargettable;
    platform::Event<std::int32_t> _onMaxHealthChanged;
    platform::Event<std::int32_t> _onHealthChanged;
    platform::Event<bool> _onIsFullHealth;
    platform::Event<bool> _onIsAlive;
    platform::Event<bool> _onInvulnerable;
    // No setter above passes this event on by name. Code that reports a death reaches it through
    // OnIsDead() and supplies both the killer's and the victim's interface.
    platform::Event<IAttacker*, IFighter*> _onIsDead;
    platform::Event<ITargettable*> _onTargetChange;
    platform::Event<> _onIsLookingForTarget;
    platform::Event<ITargettable*> _onEnemyHit;
    platform::Event<IFighter*> _onEnemyKill;
    platform::Event<IKillable*> _onEnemyKillAssist;
    platform::Event<bool> _onCombatStateChanged;
    platform::Event<bool> _onAttack;
    platform::Event<std::uint32_t> _onNavigationLayerChanged;
    platform::Event<bool> _onStealthChanged;
    platform::Event<bool> _onIsStun;
};

}  // namespace vyr_test
