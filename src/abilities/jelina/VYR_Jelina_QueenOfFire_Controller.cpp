#include "abilities/jelina/VYR_Jelina_QueenOfFire_Controller.h"

#include "actors/hero/VYR_Hero_Jelina_Actor.h"
#include "input/abilities/IAbilitiesInputsWrapper.h"

namespace VYR::Controllers::Abilities::Jelina {

void VYR_Jelina_QueenOfFire_Controller::OnEnable() {
    VYR_Abs_Hero_PassiveAbility_Controller::OnEnable();
    auto* actor = Actor();
    // The ability model knows a plain hero; only Jelina's model has queen mode.
    if (auto* jelina =
            dynamic_cast<Actor::Hero::VYR_Hero_Jelina_Actor*>(actor ? actor->HeroActor() : nullptr))
        Listen(jelina->OnEnterQueenMode(), [this](bool on) { OnEnterQueenMode(on); });
}

void VYR_Jelina_QueenOfFire_Controller::OnEnterQueenMode(bool queenMode) {
    // The bar is the player's: an AI Jelina's queen mode has no buttons to show.
    auto* actor = Actor();
    Actor::Hero::VYR_Hero_Actor* hero = actor ? actor->HeroActor() : nullptr;
    // Looked up on each change of mode, and a world without an input wrapper is skipped.
    IAbilitiesInputsWrapper* input = AbilitiesInputsLocator::Find(world());
    if (!hero || hero->AI() || !input) return;
    for (const Input& slot : {_solarBurstInput, _gravityEyeInput}) {
        // Either slot may be left unset without affecting the other.
        if (!slot) continue;
        if (queenMode)
            input->DisplaySecondaryAbility(slot);
        else
            input->HideSecondaryAbility(slot);
    }
}

platform::Routine VYR_Jelina_QueenOfFire_Controller::_AbilityMainCoroutine() {
    // The single wait is what makes this body a coroutine.
    co_await platform::NextTick{};
}

}  // namespace VYR::Controllers::Abilities::Jelina
