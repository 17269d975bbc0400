/*
 * Runs the stance as one held cast; the inner block ends the hold before the use is closed.
 */
#include "abilities/adae/VYR_Adae_C2_Controller.h"

namespace VYR::Controllers::Abilities {

platform::Routine VYR_Adae_C2_Controller::_AbilityMainCoroutine() {
    Actor::Hero::VYR_Hero_Actor* hero = nullptr;
    {
        HeldHero held;
        co_await HoldStance(held, hero);
        if (!hero) co_return;
    }
    CloseAbility();
}

}  // namespace VYR::Controllers::Abilities
