#include "abilities/VYR_HeroAbilitiesWrapper_Controller.h"

#include "actors/abilities/VYR_Abs_HeroAbility_Actor.h"

namespace VYR::Controllers::Abilities {

void VYR_HeroAbilitiesWrapper_Controller::Start() {
    // Start runs once every component of the hero is awake and enabled, so the controllers
    // already listen when the models raise OnInitialize.
    if (_isAI) InitializeAbilities();
}

void VYR_HeroAbilitiesWrapper_Controller::InitializeAbilities() {
    for (const HeroAbilityList* list : {&_heroAbilites, &_genericAbility, &_heroAutoAttacks})
        for (const auto& model : *list)
            if (auto* ability = model.Get()) ability->SetIsInitialized(true);
}

}  // namespace VYR::Controllers::Abilities
