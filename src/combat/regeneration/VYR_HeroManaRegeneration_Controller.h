// Mana regeneration of a hero: whenever mana is below its maximum, ResourceRegeneration mana
// every ResourceRegenerationDelay seconds, the first one a delay after the spend.
//   OnResourceFull(true), or any assignment of Resource while the hero is dead → stop;
//   OnResourceFull(false) on a living hero → start unless running.
// Reaches the hero model through IAbilityRessourceUser and IDamageable.
#pragma once

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "platform/routines/routine.h"

namespace VYR::Controllers::Regeneration {

class VYR_HeroManaRegeneration_Controller
    : public VYR_Abs_Actor_Controller<Actor::Hero::VYR_Hero_Actor> {
  public:
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

    void HandleResourceFull(bool isFull);

  protected:
    void OnEnable() override;

  private:
    platform::Routine _RegenerationCoroutine();

    platform::RoutineHandle _regeneration;
};

}  // namespace VYR::Controllers::Regeneration
