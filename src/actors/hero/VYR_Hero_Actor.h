// The hero's model: every number and flag of one hero, behind properties whose setters raise
// the change events of the capability interfaces. It holds no behaviour beyond its setters'
// rules and a few computed properties; controllers and views work through the interfaces.
//
// Rules beyond the four event kinds:
//   HitPoint, IsAlive       the shared damageable rules (DamageableRules)
//   LastAttacker            every set raises OnGetHit(attacker, LastDamageReceived)
//   Resource                stores min(value, MaxResource), then OnResourceChanged, OnResourceFull
//   CurrentLevel            change-only, OnLevelChanged, then AbilityPoints + 1 (per level up)
//   AbilityPoints           change-only on the requested value; stores max(0, value)
//   Experience              change-only, raises the normalized experience
//   AbilityLaunchDirection  negated for HEAVEN; (0, 0) becomes the hero's forward (x, z), and
//                           IsAbilityLaunchAimed tells the two apart (false for (0, 0): a tap)
//   IsRecallCanceled        pulse raising OnRecallCancel(true)
//
// A new hero starts with AI and IsTargettable true, every other number 0, flag false and
// reference empty; it is not alive until its first positive HitPoint.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "actors/common/FighterProperties.h"
#include "actors/common/MovableProperties.h"
#include "actors/common/NavigationProperties.h"
#include "actors/hero/VYR_HeroComponents_Map.h"
#include "core/interfaces/Interfaces.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Actor::Hero {

class VYR_Hero_Actor : public platform::Component,
                       public FighterProperties,
                       public NavigationProperties,
                       public MovableProperties,
                       public virtual IHeroFighter,
                       public virtual ILevelGainer,
                       public virtual ICombatState,
                       public virtual IGoldUser,
                       public virtual IExperienceGainer,
                       public virtual IAbilityRessourceUser,
                       public virtual IPlayerControllable,
                       public virtual IScorer,
                       public virtual IHeroAI,
                       public virtual IAbilityUser {
  public:
    VYR_Hero_Actor() : FighterProperties(VYR_ETargetDescription::Tower) {}

    // --- IHeroAI
    bool AI() const override { return _ai; }
    void SetAI(bool ai) override { _ai = ai; }

    /// References to the hero's own components (authored by its object template).
    VYR_HeroComponents_Map& ComponentsMap() { return _componentsMap; }
    // The const here covers the references only: a const Ref still hands out a mutable component.
    const VYR_HeroComponents_Map& ComponentsMap() const { return _componentsMap; }

    // --- ITargettable
    platform::Transform& Transform() const override { return transform(); }
    /// (x, z) of the hero's world position.
    glm::vec2 Position() const override;

    // --- IPlayerControllable
    platform::Event<>& OnDirectionChange() override { return _onDirectionChange; }
    glm::vec2 Direction() const override { return _direction; }
    void SetDirection(glm::vec2 direction) override;
    bool IsControllable() const override { return _isControllable; }
    // IsControllable, IsBeingControlled, IsMovable and IsRotatable are independent and start
    // false. Clearing one neither clears the others nor ends a movement in progress, so a caller
    // that blocks a hero must set each flag it means and undo the same ones later.
    void SetIsControllable(bool value) override { _isControllable = value; }
    bool IsBeingControlled() const override { return _isBeingControlled; }
    void SetIsBeingControlled(bool value) override { _isBeingControlled = value; }
    bool IsMovable() const override { return _isMovable; }
    void SetIsMovable(bool value) override { _isMovable = value; }
    bool IsRotatable() const override { return _isRotatable; }
    void SetIsRotatable(bool value) override { _isRotatable = value; }
    platform::Event<bool>& OnRecallCancel() override { return _onRecallCancel; }
    bool IsRecallCanceled() const override { return _isRecallCanceled; }
    void SetIsRecallCanceled(bool value) override;

    // --- IDamageable
    /// Every set raises OnGetHit(attacker, LastDamageReceived).
    void SetLastAttacker(IFighter* attacker) override;

    // --- ICombatState (every-set for a hero)
    platform::Event<bool>& OnCombatStateChanged() override { return _onCombatStateChanged; }
    bool IsInCombat() const override { return _isInCombat; }
    // Raises on every set, even with an unchanged value, so a listener that starts a timer or an
    // effect must cope with repeats. It does not empty DamageTakenInCombat or the lists of recent
    // enemies.
    void SetIsInCombat(bool value) override;

    /// Read by the target decider's re-decision; no rule sets it. Silent.
    bool IsTargetLocked() const { return _isTargetLocked; }
    void SetIsTargetLocked(bool value) { _isTargetLocked = value; }
    /// Set while the chaser walks the hero to its target. Silent.
    bool IsChasing() const { return _isChasing; }
    void SetIsChasing(bool value) { _isChasing = value; }

    /// Hero only; starts at 0. Silent.
    std::int32_t TrueDamage() const { return _trueDamage; }
    void SetTrueDamage(std::int32_t value) { _trueDamage = value; }

    /// False without a target; otherwise DistanceFromTarget <= AutoAttackRange.
    bool IsTargetInAttackRange() const;
    /// False without a target; otherwise DistanceFromTarget <= HeroMaxChasingRange (15 units).
    bool IsTargetInChasingRange() const;

    // --- ILevelGainer
    std::int32_t CurrentLevel() const override { return _currentLevel; }
    // Takes the new level, not an increment, and does not compare it with MaxLevel, so check
    // IsMaxLevel before raising it. Experience and ExperienceToNextLevel stay as they are and must
    // be brought up to date by the caller.
    void SetCurrentLevel(std::int32_t level) override;
    std::int32_t MaxLevel() const override { return _maxLevel; }
    void SetMaxLevel(std::int32_t level) override { _maxLevel = level; }
    // An equality, not an at-least test: with MaxLevel 15, level 15 is capped and 16 is not. It
    // also holds while both are still 0, so set MaxLevel before relying on it.
    bool IsMaxLevel() const override { return _currentLevel == _maxLevel; }
    platform::Event<std::int32_t>& OnLevelChanged() override { return _onLevelChanged; }

    // --- IExperienceGainer
    std::int32_t Experience() const override { return _experience; }
    void SetExperience(std::int32_t value) override;
    /// 1 at the level cap; otherwise Experience / ExperienceToNextLevel (0 while the requirement
    /// is not yet known, i.e. 0).
    float ExperienceNormalized() const override;
    std::int32_t ExperienceToNextLevel() const override { return _experienceToNextLevel; }
    // Does not raise OnExperienceChanged, although the normalized value moves with it: 50 points
    // read 0.5 against 100 and 0.25 against 200. A bar has to listen to both events.
    void SetExperienceToNextLevel(std::int32_t value) override;
    platform::Event<float>& OnExperienceChanged() override { return _onExperienceChanged; }
    // Carries no value; a listener reads ExperienceToNextLevel, which is already stored when the
    // event goes out.
    platform::Event<>& OnExperienceToNextLevelChanged() override {
        return _onExperienceToNextLevelChanged;
    }
    /// Experience paid to a killer for an assist is a constant; this is the factory's record.
    /// Silent.
    std::int32_t ExperienceOnAssist() const { return _experienceOnAssist; }
    void SetExperienceOnAssist(std::int32_t value) { _experienceOnAssist = value; }

    // --- IAbilityRessourceUser (mana)
    float ResourceRegenerationDelay() const override { return _resourceRegenerationDelay; }
    void SetResourceRegenerationDelay(float seconds) override {
        _resourceRegenerationDelay = seconds;
    }
    std::int32_t MaxResource() const override { return _maxResource; }
    void SetMaxResource(std::int32_t value) override;
    std::int32_t Resource() const override { return _resource; }
    // Takes the new total. There is no lower bound, so a spender compares the cost with Resource
    // first: with 80 left, a cost of 100 would store -20.
    void SetResource(std::int32_t value) override;
    std::int32_t ResourceRegeneration() const override { return _resourceRegeneration; }
    void SetResourceRegeneration(std::int32_t value) override { _resourceRegeneration = value; }
    bool IsFullResource() const override { return _isFullResource; }
    // A stored flag, unlike IsFullHealth. SetResource raises OnResourceFull but does not write
    // this, so whoever relies on the flag must keep it in step.
    void SetIsFullResource(bool value) override { _isFullResource = value; }
    platform::Event<std::int32_t>& OnResourceChanged() override { return _onResourceChanged; }
    platform::Event<std::int32_t>& OnMaxResourceChanged() override { return _onMaxResourceChanged; }
    platform::Event<bool>& OnResourceFull() override { return _onResourceFull; }

    // --- IGoldUser
    std::int32_t CurrentGold() const override { return _currentGold; }
    // Takes the new total and does not refuse a negative one. Buying for 120 with 300 in hand
    // means checking the price first and then setting 180.
    void SetCurrentGold(std::int32_t gold) override;
    platform::Event<std::int32_t>& OnGoldUpdate() override { return _onGoldUpdate; }
    /// Gold paid to a killer for an assist is a constant; this is the factory's record. Silent.
    std::int32_t GoldOnAssist() const { return _goldOnAssist; }
    void SetGoldOnAssist(std::int32_t value) { _goldOnAssist = value; }

    // --- IScorer
    std::int32_t HeroKills() const override { return _heroKills; }
    // Takes the full count rather than a step, as the other score setters do; setting the same
    // count again is silent.
    void SetHeroKills(std::int32_t count) override;
    std::int32_t Deaths() const override { return _deaths; }
    void SetDeaths(std::int32_t count) override;
    std::int32_t HeroAssists() const override { return _heroAssists; }
    void SetHeroAssists(std::int32_t count) override;
    std::int32_t MinionKills() const override { return _minionKills; }
    void SetMinionKills(std::int32_t count) override;
    std::int32_t TowerKills() const override { return _towerKills; }
    void SetTowerKills(std::int32_t count) override;
    platform::Event<>& OnKDAChanged() override { return _onKDAChanged; }
    // The non-const overload lets callers append in place, which skips the setter and raises
    // nothing. SetTotalDamageTaken replaces the contents, so do not hold iterators across it.
    DamageIntList& TotalDamageTaken() override { return _totalDamageTaken; }
    const DamageIntList& TotalDamageTaken() const override { return _totalDamageTaken; }
    // The list is taken by value and moved in, so a caller done with its own copy can pass it with
    // std::move and save a copy.
    void SetTotalDamageTaken(DamageIntList list) override { _totalDamageTaken = std::move(list); }
    DamageIntList& TotalDamageDealt() override { return _totalDamageDealt; }
    const DamageIntList& TotalDamageDealt() const override { return _totalDamageDealt; }
    void SetTotalDamageDealt(DamageIntList list) override { _totalDamageDealt = std::move(list); }

    // --- IHeroFighter
    platform::Event<IFighter*, DamageIntPtr>& OnGetHit() override { return _onGetHit; }
    platform::Event<IFighter*>& OnGetHealed() override { return _onGetHealed; }
    // Separate from TotalDamageTaken: an entry added to one does not show up in the other, and
    // clearing this one at the end of a fight leaves the total intact.
    DamageIntList& DamageTakenInCombat() override { return _damageTakenInCombat; }
    const DamageIntList& DamageTakenInCombat() const override { return _damageTakenInCombat; }
    void SetDamageTakenInCombat(DamageIntList list) override {
        _damageTakenInCombat = std::move(list);
    }
    // The entries are not aged or removed by the model. Whoever owns the timing must prune this
    // list and EnemiesThatHitMe, or they keep growing.
    TimedTargetList& EnemiesThatIHit() override { return _enemiesThatIHit; }
    const TimedTargetList& EnemiesThatIHit() const override { return _enemiesThatIHit; }
    void SetEnemiesThatIHit(TimedTargetList list) override { _enemiesThatIHit = std::move(list); }
    TimedFighterList& EnemiesThatHitMe() override { return _enemiesThatHitMe; }
    const TimedFighterList& EnemiesThatHitMe() const override { return _enemiesThatHitMe; }
    void SetEnemiesThatHitMe(TimedFighterList list) override {
        _enemiesThatHitMe = std::move(list);
    }

    // --- IAbilityUser
    const HeroAbilityList& HeroAbilities() const override { return _heroAbilities; }
    void SetHeroAbilities(HeroAbilityList list) override { _heroAbilities = std::move(list); }
    const HeroAbilityList& GenericAbility() const override { return _genericAbility; }
    void SetGenericAbility(HeroAbilityList list) override { _genericAbility = std::move(list); }
    const HeroAbilityList& AutoAttacks() const override { return _autoAttacks; }
    void SetAutoAttacks(HeroAbilityList list) override { _autoAttacks = std::move(list); }
    bool IsUsingAbility() const override { return _isUsingAbility; }
    void SetIsUsingAbility(bool value) override { _isUsingAbility = value; }
    glm::vec2 AbilityLaunchDirection() const override { return _abilityLaunchDirection; }
    void SetAbilityLaunchDirection(glm::vec2 direction) override;
    /// Whether the last launch direction was given (a drag, an AI's aim), not a tap's (0, 0).
    bool IsAbilityLaunchAimed() const { return _isAbilityLaunchAimed; }
    /// Never cleared by the ability rules; reads null once that ability's object is destroyed.
    IHeroAbility* LastUsedAbility() const override { return _lastUsedAbility.Get(); }
    void SetLastUsedAbility(IHeroAbility* ability) override;
    std::int32_t AbilityPoints() const override { return _abilityPoints; }
    void SetAbilityPoints(std::int32_t points);
    platform::Event<std::int32_t>& OnAbilityPointsChanged() override {
        return _onAbilityPointsChanged;
    }

    // A field added to this class that influences the game must be added to the hash as well. It
    // must not change the hero, as hashing may not alter the run it measures.
    void HashState(platform::StateHasher& hasher) const override;

  private:
    bool _ai = true;
    VYR_HeroComponents_Map _componentsMap;
    glm::vec2 _direction{0.0f};
    bool _isControllable = false;
    bool _isBeingControlled = false;
    bool _isMovable = false;
    bool _isRotatable = false;
    bool _isRecallCanceled = false;
    bool _isInCombat = false;
    bool _isTargetLocked = false;
    bool _isChasing = false;
    std::int32_t _trueDamage = 0;
    std::int32_t _currentLevel = 0;
    std::int32_t _maxLevel = 0;
    std::int32_t _experience = 0;
    std::int32_t _experienceToNextLevel = 0;
    float _resourceRegenerationDelay = 0.0f;
    std::int32_t _maxResource = 0;
    std::int32_t _resource = 0;
    std::int32_t _resourceRegeneration = 0;
    bool _isFullResource = false;
    std::int32_t _currentGold = 0;
    std::int32_t _heroKills = 0;
    std::int32_t _deaths = 0;
    std::int32_t _heroAssists = 0;
    std::int32_t _minionKills = 0;
    std::int32_t _towerKills = 0;
    DamageIntList _damageTakenInCombat;
    DamageIntList _totalDamageTaken;
    DamageIntList _totalDamageDealt;
    HeroAbilityList _heroAbilities;
    HeroAbilityList _genericAbility;
    HeroAbilityList _autoAttacks;
    bool _isUsingAbility = false;
    glm::vec2 _abilityLaunchDirection{0.0f};
    bool _isAbilityLaunchAimed = false;
    platform::Ref<IHeroAbility> _lastUsedAbility;
    std::int32_t _abilityPoints = 0;
    TimedTargetList _enemiesThatIHit;
    TimedFighterList _enemiesThatHitMe;
    std::int32_t _experienceOnAssist = 0;
    std::int32_t _goldOnAssist = 0;

    platform::Event<> _onDirectionChange;
    platform::Event<bool> _onRecallCancel;
    platform::Event<bool> _onCombatStateChanged;
    platform::Event<std::int32_t> _onLevelChanged;
    platform::Event<float> _onExperienceChanged;
    platform::Event<> _onExperienceToNextLevelChanged;
    // On each mana change this goes out before OnResourceFull, with Resource already stored, so
    // listeners of either read the new amount.
    platform::Event<std::int32_t> _onResourceChanged;
    platform::Event<std::int32_t> _onMaxResourceChanged;
    platform::Event<bool> _onResourceFull;
    platform::Event<std::int32_t> _onGoldUpdate;
    platform::Event<> _onKDAChanged;
    // Carries the attacker exactly as it was passed to SetLastAttacker, which may be null, so
    // listeners should test it before use.
    platform::Event<IFighter*, DamageIntPtr> _onGetHit;
    platform::Event<IFighter*> _onGetHealed;
    // A level change reaches this too, through SetAbilityPoints, and after OnLevelChanged. A view
    // showing both settles only once the second event has arrived.
    platform::Event<std::int32_t> _onAbilityPointsChanged;
};

}  // namespace VYR::Actor::Hero
