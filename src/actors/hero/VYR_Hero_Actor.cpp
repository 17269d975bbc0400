/*
 * Implements the hero setters that do more than store a value, the computed properties and the
 * state hash. Most setters hand their field, the new value and an event to a Props helper, which
 * decides between raising on change, on every set or as a pulse; hit points and life go through
 * DamageableRules instead. Progression, mana and aiming have rules of their own written out here.
 * Some values feed others, so order matters: a level change grants ability points, mana is cut to
 * the maximum stored at that moment, and a hit is announced with the damage stored before it.
 */
#include "actors/hero/VYR_Hero_Actor.h"

#include "actors/abilities/AbilityInterfaces.h"
#include "core/constants/VYR_GameplayConstants.h"
#include "core/props/Props.h"
#include "core/rules/DamageableRules.h"
#include "core/rules/TargetGeometry.h"
#include "core/utilities/StateHashing.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/transform.h"

namespace VYR::Actor::Hero {

// --- identity and movement

void VYR_Hero_Actor::SetIcon(std::string icon) {
    if (_icon != icon) _icon = std::move(icon);
}

// Read from the transform on each call and not cached, so it follows any move at once, including
// one that raised no event.
glm::vec2 VYR_Hero_Actor::Position() const {
    return GroundPosition(transform());
}

void VYR_Hero_Actor::SetIsTargettable(bool value) {
    Props::ChangeOnly(_isTargettable, value, _onIsTargettable);
}

void VYR_Hero_Actor::SetIsMoving(bool value) {
    Props::ChangeOnly(_isMoving, value, _onIsMoving);
}

void VYR_Hero_Actor::SetSpeed(float speed) {
    Props::ChangeOnly(_speed, speed, _onSpeedChange);
}

// The setter is silent: a new direction is stored and OnDirectionChange is not raised from here.
void VYR_Hero_Actor::SetDirection(glm::vec2 direction) {
    if (_direction != direction) _direction = direction;
}

void VYR_Hero_Actor::SetIsRecallCanceled(bool value) {
    // The last argument is the event's payload. OnRecallCancel carries a bool, unlike the
    // payload-free event of IsLookingForTarget, so the value has to be given.
    Props::Pulse(_isRecallCanceled, value, _onRecallCancel, true);
}

void VYR_Hero_Actor::SetCurrentNavigationLayer(std::uint32_t areaIndex) {
    Props::ChangeOnly(_currentNavigationLayer, areaIndex, _onNavigationLayerChanged);
}

void VYR_Hero_Actor::SetIsStealth(bool value) {
    Props::ChangeOnly(_isStealth, value, _onStealthChanged);
}

// --- health

void VYR_Hero_Actor::SetMaxHitPoint(std::int32_t value) {
    // Leaves HitPoint alone. A caller that wants the hit points to follow a new maximum must set
    // them afterwards.
    Props::EverySet(_maxHitPoint, value, _onMaxHealthChanged);
}

void VYR_Hero_Actor::SetHitPoint(std::int32_t value) {
    // The hero passes itself as well as the field, so the shared rule can reach its events and its
    // other damageable properties.
    DamageableRules::SetHitPoint(_hitPoint, value, *this);
}

void VYR_Hero_Actor::SetIsAlive(bool value) {
    DamageableRules::SetIsAlive(_isAlive, value, *this);
}

void VYR_Hero_Actor::SetLastAttacker(IFighter* attacker) {
    // The arguments after the event are its payload. The damage is whatever is stored now, so a
    // stale record would be announced with the new attacker.
    Props::EverySet(_lastAttacker, attacker, _onGetHit, attacker, _lastDamageReceived);
}

void VYR_Hero_Actor::SetIsInvulnerable(bool value) {
    Props::EverySet(_isInvulnerable, value, _onInvulnerable);
}

void VYR_Hero_Actor::SetIsInCombat(bool value) {
    Props::EverySet(_isInCombat, value, _onCombatStateChanged);
}

// --- attacking

void VYR_Hero_Actor::SetTargetInRange(ITargettable* target) {
    Props::ChangeOnly(_targetInRange, target, _onTargetChange);
}

float VYR_Hero_Actor::DistanceFromTarget() const {
    // The Actor:: qualifier is needed: inside the class the plain name finds this member, which
    // takes no arguments and hides the free function.
    return Actor::DistanceFromTarget(transform(), TargetInRange());
}

void VYR_Hero_Actor::SetIsLookingForTarget(bool value) {
    Props::Pulse(_isLookingForTarget, value, _onIsLookingForTarget);
}

void VYR_Hero_Actor::SetLastEnemyHit(ITargettable* target) {
    // Raised on every set, so three hits in a row on one enemy give three events.
    Props::EverySet(_lastEnemyHit, target, _onEnemyHit);
}

void VYR_Hero_Actor::SetLastEnemyKilled(IFighter* victim) {
    Props::EverySet(_lastEnemyKilled, victim, _onEnemyKill);
}

void VYR_Hero_Actor::SetLastEnemyKillAssist(IKillable* victim) {
    Props::EverySet(_lastEnemyKillAssist, victim, _onEnemyKillAssist);
}

bool VYR_Hero_Actor::IsTargetInAttackRange() const {
    // The null test comes first, so no distance is measured without a target. The bound is
    // inclusive: with a range of 6, a target at 6.0 is in range and one at 6.1 is not.
    return TargetInRange() != nullptr && DistanceFromTarget() <= _autoAttackRange;
}

bool VYR_Hero_Actor::IsTargetInChasingRange() const {
    return TargetInRange() != nullptr &&
           DistanceFromTarget() <= static_cast<float>(VYR_GameplayConstants::HeroMaxChasingRange);
}

// --- progression

void VYR_Hero_Actor::SetCurrentLevel(std::int32_t level) {
    // The early return keeps a repeated level from granting points again. The grant is per change,
    // not per level gained: going from 1 to 4 in one call gives the same as going from 1 to 2.
    // OnLevelChanged goes out first, so its listeners still read the old AbilityPoints.
    if (!Props::ChangeOnly(_currentLevel, level, _onLevelChanged)) return;
    SetAbilityPoints(_abilityPoints + VYR_GameplayConstants::AbilityPointsPerLevelUp);
}

void VYR_Hero_Actor::SetAbilityPoints(std::int32_t points) {
    // The test uses the requested value, before the clamp. With 0 stored, a request for -1 passes
    // it, stores 0 and raises the event with 0.
    if (points == _abilityPoints) return;
    _abilityPoints = points < 0 ? 0 : points;
    _onAbilityPointsChanged.Raise(_abilityPoints);
}

void VYR_Hero_Actor::SetExperience(std::int32_t value) {
    if (value == _experience) return;
    _experience = value;
    // The event carries the bar's fill, not the points, so the requirement for the new level
    // should be set before the experience.
    _onExperienceChanged.Raise(ExperienceNormalized());
}

float VYR_Hero_Actor::ExperienceNormalized() const {
    // Tested before the requirement, so a capped hero shows a full bar even if that is 0. A fresh
    // hero has level 0 and MaxLevel 0 and so reads 1 as well.
    if (IsMaxLevel()) return 1.0f;
    // Before the level table's requirement is known the bar reads empty rather than NaN.
    if (_experienceToNextLevel == 0) return 0.0f;
    // Both sides are cast because integer division would drop the fraction: 50 of 200 gives 0.25,
    // not 0. There is no upper clamp, so 250 of 200 gives 1.25.
    return static_cast<float>(_experience) / static_cast<float>(_experienceToNextLevel);
}

void VYR_Hero_Actor::SetExperienceToNextLevel(std::int32_t value) {
    Props::ChangeOnly(_experienceToNextLevel, value, _onExperienceToNextLevelChanged);
}

void VYR_Hero_Actor::SetCurrentGold(std::int32_t gold) {
    Props::ChangeOnly(_currentGold, gold, _onGoldUpdate);
}

// --- mana

void VYR_Hero_Actor::SetMaxResource(std::int32_t value) {
    Props::EverySet(_maxResource, value, _onMaxResourceChanged);
}

void VYR_Hero_Actor::SetResource(std::int32_t value) {
    // Only the upper bound is applied: with a maximum of 300, 350 becomes 300 and 120 stays.
    // MaxResource must be set first, since on a fresh hero it is 0 and would cut any positive mana
    // to 0.
    _resource = value < _maxResource ? value : _maxResource;
    _onResourceChanged.Raise(_resource);
    // Raised on every set with true or false, so a listener learns of leaving the full state too.
    _onResourceFull.Raise(_resource == _maxResource);
}

// --- score

void VYR_Hero_Actor::SetHeroKills(std::int32_t count) {
    // The five counters share one event without a payload, so a listener cannot tell which one
    // moved and has to read them all again.
    Props::ChangeOnly(_heroKills, count, _onKDAChanged);
}
void VYR_Hero_Actor::SetDeaths(std::int32_t count) {
    Props::ChangeOnly(_deaths, count, _onKDAChanged);
}
void VYR_Hero_Actor::SetHeroAssists(std::int32_t count) {
    Props::ChangeOnly(_heroAssists, count, _onKDAChanged);
}
void VYR_Hero_Actor::SetMinionKills(std::int32_t count) {
    Props::ChangeOnly(_minionKills, count, _onKDAChanged);
}
void VYR_Hero_Actor::SetTowerKills(std::int32_t count) {
    Props::ChangeOnly(_towerKills, count, _onKDAChanged);
}

// --- abilities

void VYR_Hero_Actor::SetAbilityLaunchDirection(glm::vec2 direction) {
    // HEAVEN looks at the map from the other side, so its screen aim is mirrored.
    _abilityLaunchDirection = _team == ::Team::HEAVEN ? -direction : direction;
    // Tested after the mirroring, which is harmless because -0.0 equals 0.0. The hero's forward is
    // already in world space and so is not negated. For HEAVEN an aim of (0, 1) is stored as (0,
    // -1).
    if (_abilityLaunchDirection == glm::vec2(0.0f)) {
        const glm::vec3 forward = transform().Forward();
        _abilityLaunchDirection = glm::vec2(forward.x, forward.z);
    }
}

// --- state hash

void VYR_Hero_Actor::HashState(platform::StateHasher& h) const {
    // Everything the game reads of a hero, so two runs that differ anywhere differ here. The
    // ability models are components of their own and hash themselves.
    h.Add(static_cast<int>(_team));
    h.Add(static_cast<int>(_targetDescription));
    h.Add(std::string_view(_actorName));
    // A new flag that the game reads has to join this list, or two runs that differ only in it
    // would hash alike. The same goes for the number lists below.
    for (bool flag : {_ai, _isTargettable, _isDisplaceable, _isMoving, _isControllable,
                      _isBeingControlled, _isMovable, _isRotatable, _isRecallCanceled, _isStealth,
                      _isAlive, _isInCombat, _isTargetLocked, _isChasing, _isLookingForTarget,
                      _isInvulnerable, _isFullResource, _isUsingAbility})
        h.Add(flag);
    for (float value :
         {_speed, _direction.x, _direction.y, _autoAttackInterval, _resourceRegenerationDelay,
          _autoAttackRange, _abilityLaunchDirection.x, _abilityLaunchDirection.y, _mentalDefense,
          _crowdControlResistance, _courage, _physicalDefense, _magicalDefense,
          _hitPointRegenerationInterval, _magicalPenetration})
        h.Add(value);
    for (std::int32_t value : {_maxHitPoint,
                               _hitPoint,
                               _shieldPoint,
                               _maxShieldPoint,
                               _physicalDamage,
                               _magicalDamage,
                               _trueDamage,
                               _currentLevel,
                               _maxLevel,
                               _experience,
                               _experienceToNextLevel,
                               _experienceOnDeath,
                               _maxResource,
                               _resource,
                               _resourceRegeneration,
                               _currentGold,
                               _goldOnDeath,
                               _heroKills,
                               _deaths,
                               _heroAssists,
                               _minionKills,
                               _towerKills,
                               _abilityPoints,
                               _hitPointRegeneration,
                               _criticalDamageChance,
                               _physicalArmorPenetration,
                               _experienceOnAssist,
                               _goldOnAssist})
        h.Add(value);
    h.Add(_currentNavigationLayer);
    // Units go through a helper rather than as raw pointers, whose values change from run to run.
    HashUnit(h, _lastAttacker.Get());
    HashUnit(h, _targetInRange.Get());
    HashUnit(h, _lastEnemyHit.Get());
    HashUnit(h, _lastEnemyKilled.Get());
    // IKillable does not convert to ITargettable by itself, hence the cross-cast. It yields null
    // for an empty reference.
    HashUnit(h, dynamic_cast<const ITargettable*>(_lastEnemyKillAssist.Get()));
    // No damage record and a record of 0 damage add the same value.
    h.Add(_lastDamageReceived ? _lastDamageReceived->Damage() : 0);
    HashDamageList(h, _damageTakenInCombat);
    HashDamageList(h, _totalDamageTaken);
    HashDamageList(h, _totalDamageDealt);
    HashTimedUnits(h, _enemiesThatIHit);
    HashTimedUnits(h, _enemiesThatHitMe);
    // Only the list lengths are added. The cast to a fixed 64-bit type keeps the input independent
    // of the platform's size_t.
    for (const HeroAbilityList* list : {&_heroAbilities, &_genericAbility, &_autoAttacks})
        h.Add(static_cast<std::int64_t>(list->size()));
}

void VYR_Hero_Actor::SetLastUsedAbility(IHeroAbility* ability) {
    _lastUsedAbility = ability;
}

}  // namespace VYR::Actor::Hero
