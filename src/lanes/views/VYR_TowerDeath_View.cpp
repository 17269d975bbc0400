/*
 * Sets the death trigger on the tower's animator when the model reports it is no longer alive;
 * with no animator the event passes without effect.
 */
#include "lanes/views/VYR_TowerDeath_View.h"

#include "core/constants/VYR_AnimationsConstants.h"

namespace VYR::Views::Tower {

void VYR_TowerDeath_View::Subscribe(Actor::IFighter& model) {
    Listen(model.OnIsAlive(), [this](bool alive) {
        if (alive) return;
        if (platform::Animator* a = AnimatorOf())
            a->SetTrigger(VYR_AnimationsConstants::Trigger_Dead);
    });
}

}  // namespace VYR::Views::Tower
