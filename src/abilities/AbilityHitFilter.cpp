/*
 * Decides which units an ability volume may affect and lands the damage on those it accepts.
 * FindListedTarget does the map lookup and kind check that the stricter filters build on, adding
 * team, life or displacement tests. HitEnemy chains the filter to ApplyAbilityHit. No state is
 * kept here: the memory of colliders already met belongs to the caller.
 */
#include "abilities/AbilityHitFilter.h"

#include <algorithm>

#include "actors/hero/VYR_Hero_Actor.h"
#include "combat/damage/AbilityDamageLanding.h"

namespace VYR::Controllers::Abilities {

Actor::ITargettable* FindListedTarget(const Maps::VYR_SO_Targettable_Map* targetMap,
                                      const platform::GameObject& object,
                                      const TargetPriorityList& priority) {
    if (!targetMap || !targetMap->IsTarget(object)) return nullptr;
    Actor::ITargettable* unit = targetMap->GetTargettable(object);
    // With an empty list find returns end() at once, so an ability without priorities accepts
    // nobody.
    if (!unit ||
        std::find(priority.begin(), priority.end(), unit->TargetDescription()) == priority.end())
        return nullptr;
    return unit;
}

Actor::ITargettable* AcceptAbilityTarget(const Maps::VYR_SO_Targettable_Map* targetMap,
                                         const platform::GameObject& object, ::Team casterTeam,
                                         const TargetPriorityList& priority, HitAliveCheck alive) {
    Actor::ITargettable* unit = FindListedTarget(targetMap, object, priority);
    if (!unit || unit->Team() == casterTeam) return nullptr;
    // Under Skip a dead enemy still passes.
    if (alive == HitAliveCheck::RequireAlive && !unit->IsAlive()) return nullptr;
    return unit;
}

Actor::ITargettable* DisplaceableEnemy(const Maps::VYR_SO_Targettable_Map* targetMap,
                                       const platform::GameObject& object,
                                       const IHeroAbility& ability) {
    const Actor::Hero::VYR_Hero_Actor* hero = ability.HeroActor();
    if (!hero) return nullptr;
    Actor::ITargettable* unit =
        FindListedTarget(targetMap, object, ability.DefaultTargetingPriority());
    // Being alive is not tested here, so a caller that cares must check it itself.
    if (!unit || unit->Team() == hero->Team() || !unit->IsDisplaceable()) return nullptr;
    return unit;
}

// Compares colliders by address, not units: a unit with two colliders yields true twice, once for
// each.
bool FirstContact(std::vector<platform::Ref<platform::Collider>>& seen, platform::Collider& other) {
    for (const auto& met : seen)
        if (met.Get() == &other) return false;
    seen.emplace_back(&other);
    return true;
}

Actor::ITargettable* HitEnemy(const Maps::VYR_SO_Targettable_Map* targetMap,
                              const platform::GameObject& object, const IHeroAbility& ability,
                              HitAliveCheck alive) {
    Actor::Hero::VYR_Hero_Actor* hero = ability.HeroActor();
    if (!hero) return nullptr;
    Actor::ITargettable* unit = AcceptAbilityTarget(targetMap, object, hero->Team(),
                                                    ability.DefaultTargetingPriority(), alive);
    if (unit) ApplyAbilityHit(ability, hero, unit);
    // Non-null means the filter accepted the unit; the damage step reports nothing back.
    return unit;
}

void ApplyAbilityHit(const IHeroAbility& ability, Actor::IFighter* hero,
                     Actor::ITargettable* target) {
    // The level is read as the hit lands, so a level gained after the cast began counts.
    Controllers::Attack::Implementation::LandAbilityDamages(ability.IAbilityDamage(),
                                                            ability.CurrentLevel(), hero, target);
}

}  // namespace VYR::Controllers::Abilities
