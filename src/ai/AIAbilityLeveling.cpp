/*
 * Brings a hero's abilities up to the levels its tables ask for. Apply does the work: for each
 * table it looks up the ability by name, compares its current level with the wanted one and writes
 * the wanted one if it is higher. OnEnable fills the hero and wrapper references that Apply needs
 * and subscribes it to the hero's level changes; Start runs it once for the level the hero begins
 * with.
 */
#include "ai/AIAbilityLeveling.h"

#include <algorithm>

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"
#include "platform/scene/game_object.h"

namespace VYR::Actor::AI {

using Actors::Abilities::VYR_Abs_HeroAbility_Actor;

std::int32_t AIAbilityLevelTable::At(std::int32_t heroLevel) const {
    // Must come before the clamp below, where size() - 1 would wrap around on an empty table.
    if (levels.empty()) return 0;
    // Raising the level to 1 before the cast keeps 0 or a negative level from becoming a huge
    // index. With levels {1, 1, 2}, hero level 0 reads index 0 and gives 1, while hero level 5
    // asks for index 4, is cut to 2 and gives 2.
    const auto index = static_cast<std::size_t>(std::max(heroLevel, 1) - 1);
    return levels[std::min(index, levels.size() - 1)];
}

std::int32_t AIAbilityLevelTable::For(const VYR_Abs_HeroAbility_Actor& model,
                                      std::int32_t heroLevel) const {
    // Without this cap, a table entry above the model's maximum would leave the ability below its
    // wanted level for good.
    return std::min(At(heroLevel), model.MaxLevel());
}

VYR_Abs_HeroAbility_Actor* FindAbility(
    const Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
    const std::string& abilityName) {
    // The first match wins, so a name present in two lists resolves to the earlier one; references
    // that yield null are skipped.
    for (const HeroAbilityList* list :
         {&wrapper.HeroAbilities(), &wrapper.GenericAbility(), &wrapper.HeroAutoAttacks()})
        for (const auto& ref : *list)
            if (VYR_Abs_HeroAbility_Actor* model = ref.Get();
                model && model->gameObject().Name() == abilityName)
                return model;
    return nullptr;
}

VYR_Abs_HeroAbility_Actor* BelowAuthoredLevel(
    const AIAbilityLevelTable& table,
    const Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller& wrapper,
    std::int32_t heroLevel) {
    VYR_Abs_HeroAbility_Actor* model = FindAbility(wrapper, table.abilityName);
    return model && model->CurrentLevel() < table.For(*model, heroLevel) ? model : nullptr;
}

void AIAbilityLeveling::Start() {
    Apply();
}

void AIAbilityLeveling::OnEnable() {
    if (!_hero) _hero = GetComponent<Hero::VYR_Hero_Actor>();
    if (!_wrapper)
        _wrapper = GetComponent<Controllers::Abilities::VYR_HeroAbilitiesWrapper_Controller>();
    // The level passed by the event is ignored, since Apply reads the hero's current level itself.
    if (Hero::VYR_Hero_Actor* hero = _hero.Get())
        Listen(hero->OnLevelChanged(), [this](std::int32_t) { Apply(); });
}

void AIAbilityLeveling::Apply() {
    const Hero::VYR_Hero_Actor* hero = _hero.Get();
    const auto* wrapper = _wrapper.Get();
    if (!hero || !wrapper) return;
    for (const AIAbilityLevelTable& table : levels)
        if (VYR_Abs_HeroAbility_Actor* model =
                BelowAuthoredLevel(table, *wrapper, hero->CurrentLevel()))
            model->SetCurrentLevel(table.For(*model, hero->CurrentLevel()));
}

}  // namespace VYR::Actor::AI
