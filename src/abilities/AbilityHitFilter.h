// The hit filter of ability hit volumes, written once for every kit.
//
// A collider's object is accepted as a target when
//   1. it is registered in the targettable map (its unit is looked up there),
//   2. its unit's Team differs from the caster's,
//   3. the ability's DefaultTargetingPriority is not empty and holds the unit's TargetDescription,
//   4. (when asked) the unit is alive.
// An accepted target receives every damage entry of the ability in list order, at its
// CurrentLevel, with the hero as attacker.
#pragma once

#include <vector>

#include "actors/abilities/AbilityInterfaces.h"
#include "core/interfaces/IFighter.h"
#include "core/maps/VYR_SO_Targettable_Map.h"
#include "platform/physics/collider.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Controllers::Abilities {

enum class HitAliveCheck { Skip, RequireAlive };

/// The unit behind `object` if the hit filter accepts it, else null.
Actor::ITargettable* AcceptAbilityTarget(const Maps::VYR_SO_Targettable_Map* targetMap,
                                         const platform::GameObject& object, ::Team casterTeam,
                                         const TargetPriorityList& priority,
                                         HitAliveCheck alive = HitAliveCheck::Skip);

/// The unit behind `object` if it passes checks 1 and 3 (registered, of a listed kind), whatever
/// its side: for volumes that treat allies and enemies differently.
Actor::ITargettable* FindListedTarget(const Maps::VYR_SO_Targettable_Map* targetMap,
                                      const platform::GameObject& object,
                                      const TargetPriorityList& priority);

/// The filter of a volume that displaces (pushes, pulls): the unit behind `object` if it passes
/// checks 1 to 3 for `ability` (its hero's team, its DefaultTargetingPriority) and may be
/// displaced, else null (also without a hero).
Actor::ITargettable* DisplaceableEnemy(const Maps::VYR_SO_Targettable_Map* targetMap,
                                       const platform::GameObject& object,
                                       const IHeroAbility& ability);

/// True the first time `other` is met since `seen` was cleared: it is remembered at once, before
/// any check, so a collider is considered once per cast.
bool FirstContact(std::vector<platform::Ref<platform::Collider>>& seen, platform::Collider& other);

/// The hit of a volume that only hurts enemies: if the hit filter accepts `object` for
/// `ability` (its hero's team, its DefaultTargetingPriority), lands its damage entries with its
/// hero as attacker. Returns the unit hit, or null.
Actor::ITargettable* HitEnemy(const Maps::VYR_SO_Targettable_Map* targetMap,
                              const platform::GameObject& object, const IHeroAbility& ability,
                              HitAliveCheck alive = HitAliveCheck::Skip);

/// Lands every damage entry of `ability` (IAbilityDamage) on `target`.
void ApplyAbilityHit(const IHeroAbility& ability, Actor::IFighter* hero,
                     Actor::ITargettable* target);

}  // namespace VYR::Controllers::Abilities
