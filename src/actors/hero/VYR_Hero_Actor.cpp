/*
 * Implements the hero setters that do more than store a value, the range and experience
 * calculations, and the hash of the hero's state. Setters store first and raise afterwards, so a
 * handler that reads the model back sees the new value. Some writes chain: a level change goes on
 * to grant ability points, and a new attacker is announced with the damage already stored. Order
 * therefore matters to callers: damage before attacker, and maximum mana before current mana.
 */
#include "actors/hero/VYR_Hero_Actor.h"

#include "actors/abilities/AbilityInterfaces.h"
#include "core/constants/VYR_GameplayConstants.h"
#include "core/props/Props.h"
#include "core/rules/TargetGeometry.h"
#include "core/utilities/StateHashing.h"
#include "platform/scene/state_hasher.h"
#include "platform/scene/transform.h"

namespace VYR::Actor::Hero {

// --- identity and movement

glm::vec2 VYR_Hero_Actor::Position() const {
    return GroundPosition(transform());
}

void VYR_Hero_Actor::SetDirection(glm::vec2 direction) {
    if (_direction != direction) _direction = direction;
}

void VYR_Hero_Actor::SetIsRecallCanceled(bool value) {
    Props::Pulse(_isRecallCanceled, value, _onRecallCancel, true);
}

// --- health

void VYR_Hero_Actor::SetLastAttacker(IFighter* attacker) {
    // Stored first, as an every-set property stores before it raises.
    FighterProperties::SetLastAttacker(attacker);
    // The damage is read at this moment, so it must already be stored; otherwise listeners get the
    // new attacker paired with the previous hit's damage.
    _onGetHit.Raise(attacker, LastDamageReceived());
}

void VYR_Hero_Actor::SetIsInCombat(bool value) {
    Props::EverySet(_isInCombat, value, _onCombatStateChanged);
}

// --- attacking

bool VYR_Hero_Actor::IsTargetInAttackRange() const {
    // The null test cannot be dropped: DistanceFromTarget returns 0 without a target, which would
    // pass the range comparison.
    return TargetInRange() != nullptr && DistanceFromTarget() <= AutoAttackRange();
}

bool VYR_Hero_Actor::IsTargetInChasingRange() const {
    return TargetInRange() != nullptr &&
           DistanceFromTarget() <= static_cast<float>(VYR_GameplayConstants::HeroMaxChasingRange);
}

// --- progression

void VYR_Hero_Actor::SetCurrentLevel(std::int32_t level) {
    // The early return stops a repeated level from granting points again. OnLevelChanged is raised
    // before the grant, so its handlers still read the old AbilityPoints.
    if (!Props::ChangeOnly(_currentLevel, level, _onLevelChanged)) return;
    // Granted once per changing call, whatever the size of the step, and through the setter so
    // that OnAbilityPointsChanged follows.
    SetAbilityPoints(_abilityPoints + VYR_GameplayConstants::AbilityPointsPerLevelUp);
}

void VYR_Hero_Actor::SetAbilityPoints(std::int32_t points) {
    // Compares the request before clamping. With 0 points stored, a request for -1 counts as
    // different, so 0 is stored again and the event is raised with 0.
    if (points == _abilityPoints) return;
    _abilityPoints = points < 0 ? 0 : points;
    _onAbilityPointsChanged.Raise(_abilityPoints);
}

void VYR_Hero_Actor::SetExperience(std::int32_t value) {
    if (value == _experience) return;
    _experience = value;
    // Sends the bar's fraction, not the raw amount: 50 experience out of 200 raises 0.25.
    _onExperienceChanged.Raise(ExperienceNormalized());
}

float VYR_Hero_Actor::ExperienceNormalized() const {
    // Tested first so that a hero at the cap shows a full bar whatever the experience and
    // requirement hold, even a requirement of 0.
    if (IsMaxLevel()) return 1.0f;
    // Before the level table's requirement is known the bar reads empty rather than NaN.
    if (_experienceToNextLevel == 0) return 0.0f;
    // Both casts keep this from being integer division, which would turn 50 / 200 into 0. The
    // result has no upper limit: 250 / 200 gives 1.25.
    return static_cast<float>(_experience) / static_cast<float>(_experienceToNextLevel);
}

void VYR_Hero_Actor::SetExperienceToNextLevel(std::int32_t value) {
    // Changes the normalized experience too, but raises only its own event, which carries no
    // value; a bar has to listen to both events.
    Props::ChangeOnly(_experienceToNextLevel, value, _onExperienceToNextLevelChanged);
}

void VYR_Hero_Actor::SetCurrentGold(std::int32_t gold) {
    Props::ChangeOnly(_currentGold, gold, _onGoldUpdate);
}

// --- mana

void VYR_Hero_Actor::SetMaxResource(std::int32_t value) {
    // Leaves the current mana alone. After the maximum is lowered, Resource can exceed it until
    // the next SetResource applies the cap.
    Props::EverySet(_maxResource, value, _onMaxResourceChanged);
}

void VYR_Hero_Actor::SetResource(std::int32_t value) {
    // Set MaxResource first: while it is still 0, SetResource(300) stores 0.
    _resource = value < _maxResource ? value : _maxResource;
    _onResourceChanged.Raise(_resource);
    // Raised on every set, with false as well as true. IsFullResource is a separate flag with its
    // own setter and is not updated here.
    _onResourceFull.Raise(_resource == _maxResource);
}

// --- score

void VYR_Hero_Actor::SetHeroKills(std::int32_t count) {
    // The five score counters share one event without a payload, so a handler re-reads whichever
    // counters it shows.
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
    _abilityLaunchDirection = Team() == ::Team::HEAVEN ? -direction : direction;
    // Testing after the mirroring is fine because negative zero equals zero, so a HEAVEN tap still
    // counts as not aimed. A HEAVEN drag of (1, 0) is stored as (-1, 0) and counts as aimed.
    _isAbilityLaunchAimed = _abilityLaunchDirection != glm::vec2(0.0f);
    if (!_isAbilityLaunchAimed) {
        // The forward vector is already in world space, so it is used without mirroring for either
        // team.
        const glm::vec3 forward = transform().Forward();
        _abilityLaunchDirection = glm::vec2(forward.x, forward.z);
    }
}

// --- state hash

void VYR_Hero_Actor::HashState(platform::StateHasher& h) const {
    // Everything the game reads of a hero, so two runs that differ anywhere differ here. The
    // ability models are components of their own and hash themselves.
    h.Add(static_cast<int>(Team()));
    h.Add(static_cast<int>(TargetDescription()));
    h.Add(std::string_view(ActorName()));
    // Values are grouped by type because each braced list needs a single element type. The order
    // feeds the hash, so runs are comparable only when built with the same order.
    for (bool flag : {_ai, IsTargettable(), IsDisplaceable(), IsMoving(), _isControllable,
                      _isBeingControlled, _isMovable, _isRotatable, _isRecallCanceled, IsStealth(),
                      IsAlive(), _isInCombat, _isTargetLocked, _isChasing, IsLookingForTarget(),
                      IsInvulnerable(), _isFullResource, _isUsingAbility})
        h.Add(flag);
    for (float value :
         {Speed(), _direction.x, _direction.y, AutoAttackInterval(), _resourceRegenerationDelay,
          AutoAttackRange(), _abilityLaunchDirection.x, _abilityLaunchDirection.y, MentalDefense(),
          CrowdControlResistance(), Courage(), PhysicalDefense(), MagicalDefense(),
          HitPointRegenerationInterval(), MagicalPenetration()})
        h.Add(value);
    for (std::int32_t value : {MaxHitPoint(),
                               HitPoint(),
                               ShieldPoint(),
                               MaxShieldPoint(),
                               PhysicalDamage(),
                               MagicalDamage(),
                               _trueDamage,
                               _currentLevel,
                               _maxLevel,
                               _experience,
                               _experienceToNextLevel,
                               ExperienceOnDeath(),
                               _maxResource,
                               _resource,
                               _resourceRegeneration,
                               _currentGold,
                               GoldOnDeath(),
                               _heroKills,
                               _deaths,
                               _heroAssists,
                               _minionKills,
                               _towerKills,
                               _abilityPoints,
                               HitPointRegeneration(),
                               CriticalDamageChance(),
                               PhysicalArmorPenetration(),
                               _experienceOnAssist,
                               _goldOnAssist})
        h.Add(value);
    // Added on its own because it is unsigned and would not fit the signed list above.
    h.Add(CurrentNavigationLayer());
    HashUnit(h, LastAttacker());
    HashUnit(h, TargetInRange());
    HashUnit(h, LastEnemyHit());
    HashUnit(h, LastEnemyKilled());
    // A cross-cast: the assisted kill is kept as a killable, the hasher names units as targets.
    HashUnit(h, dynamic_cast<const ITargettable*>(LastEnemyKillAssist()));
    const DamageIntPtr lastDamage = LastDamageReceived();
    // No recorded damage hashes as 0, the same as a recorded hit of 0.
    h.Add(lastDamage ? lastDamage->Damage() : 0);
    HashDamageList(h, _damageTakenInCombat);
    HashDamageList(h, _totalDamageTaken);
    HashDamageList(h, _totalDamageDealt);
    HashTimedUnits(h, _enemiesThatIHit);
    HashTimedUnits(h, _enemiesThatHitMe);
    // Only the list sizes are added here. The loop goes over pointers so the lists are not copied.
    for (const HeroAbilityList* list : {&_heroAbilities, &_genericAbility, &_autoAttacks})
        h.Add(static_cast<std::int64_t>(list->size()));
}

void VYR_Hero_Actor::SetLastUsedAbility(IHeroAbility* ability) {
    _lastUsedAbility = ability;
}

}  // namespace VYR::Actor::Hero
