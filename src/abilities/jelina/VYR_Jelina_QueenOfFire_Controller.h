// Jelina's Queen of Fire passive: while queen mode is on, the player's ability bar shows her
// Solar Burst and Gravity Eye buttons (DisplaySecondaryAbility for each, in that order); when it
// ends it hides them again, in the same order. Nothing launches it; its cancel does nothing.
#pragma once

#include <memory>

#include "abilities/VYR_Abs_Hero_PassiveAbility_Controller.h"
#include "actors/abilities/jelina/VYR_Jelina_QueenOfFire_Actor.h"

namespace VYR::Controllers::Abilities::Jelina {

class VYR_Jelina_QueenOfFire_Controller final
    : public VYR_Abs_Hero_PassiveAbility_Controller<
          Actors::Abilities::Jelina::VYR_Jelina_QueenOfFire_Actor> {
  public:
    using Input = std::shared_ptr<const VYR_SO_AbilityInput>;
    // --- authored: the input slots of the two queen-mode buttons
    void SetInputs(Input solarBurst, Input gravityEye) {
        _solarBurstInput = std::move(solarBurst);
        _gravityEyeInput = std::move(gravityEye);
    }

    void CancelAbility() override {}

  protected:
    void OnEnable() override;
    platform::Routine _AbilityMainCoroutine() override;

  private:
    void OnEnterQueenMode(bool queenMode);

    Input _solarBurstInput;
    Input _gravityEyeInput;
};

}  // namespace VYR::Controllers::Abilities::Jelina
