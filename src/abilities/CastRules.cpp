#include "abilities/CastRules.h"

#include "actors/hero/VYR_Hero_Actor.h"

namespace VYR::Controllers::Abilities::CastRules {

bool CheckAndPay(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor& hero) {
    const std::int32_t cost = ability.ManaCost();
    if (hero.Resource() < cost) return false;
    if (ability.CanCancelRecall()) hero.SetIsRecallCanceled(true);
    IHeroAbility* last = hero.LastUsedAbility();
    if (hero.IsUsingAbility()) {
        if (!ability.CanCancelOtherAbility()) return false;
        if (last && !last->IsCancelable()) return false;
    }
    // LastUsedAbility is never cleared, so this also reaches a use that has already ended, and
    // this very ability when it was the last one used.
    if (last && ability.CanCancelOtherAbility() && last->IsCancelable()) last->SetIsCanceled(true);
    if (cost > 0) hero.SetResource(hero.Resource() - cost);
    return true;
}

void OpenAbility(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor* hero) {
    if (ability.HasSubAbilities()) ability.SetShowSubAbilities(true);
    if (!hero) return;
    hero->SetIsUsingAbility(true);
    hero->SetLastUsedAbility(&ability);
}

void CloseAbility(IHeroAbility& ability, Actor::Hero::VYR_Hero_Actor* hero) {
    if (ability.HasSubAbilities()) ability.SetShowSubAbilities(false);
    if (ability.HasOverlayAbility()) ability.SetShowOverlayAbility(false);
    if (hero) hero->SetIsUsingAbility(false);
    ability.SetIsOnCooldown(true);
}

}  // namespace VYR::Controllers::Abilities::CastRules
