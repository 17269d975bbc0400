// The steps of a hero's cast that do not depend on the ability's concrete model, shared by the
// active and toggle controllers.
#pragma once

#include "actors/abilities/AbilityInterfaces.h"

namespace VYR::Actor::Hero {
class VYR_Hero_Actor;
}

namespace VYR::Controllers::Abilities::CastRules {

/// Steps 2 to 6 of a cast, in order, for `ability` of `hero`:
///   2. not enough mana (Resource < ManaCost; equal is enough)             → refused
///   3. CanCancelRecall: the hero's recall is cancelled (even if step 4 refuses)
///   4. the hero is using an ability and this one may not interrupt, or the one in use
///      (LastUsedAbility) is not cancelable                                → refused
///   5. CanCancelOtherAbility and the last used ability IsCancelable: it is cancelled (its
///      controller runs its cancel at once, cooldown start included)
///   6. a positive ManaCost is paid
/// Returns false when the cast is refused; refusals are silent.
bool CheckAndPay(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor& hero);

/// The use really begins: sub-abilities shown (if it has them), the hero using an ability,
/// this one its last used.
void OpenAbility(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor* hero);

/// The use ends: sub-abilities and overlay hidden (if it has them), the hero no longer using
/// an ability, and the cooldown started (IsOnCooldown = true).
void CloseAbility(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor* hero);

}  // namespace VYR::Controllers::Abilities::CastRules
