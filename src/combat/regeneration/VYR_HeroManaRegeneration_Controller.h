// Mana regeneration of a hero: whenever mana is below its maximum, ResourceRegeneration mana
// every ResourceRegenerationDelay seconds, the first one a delay after the spend.
//   OnResourceFull(true), or any assignment of Resource while the hero is dead → stop;
//   OnResourceFull(false) on a living hero → start unless running.
// Reaches the hero through IAbilityRessourceUser and IDamageable on its own object.
#pragma once

#include "core/interfaces/IAbilityRessourceUser.h"
#include "core/interfaces/IDamageable.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace VYR::Controllers::Regeneration {

class VYR_HeroManaRegeneration_Controller : public platform::Component {
  public:
    /// The hero (defaults to the sibling that implements both interfaces).
    void SetActor(platform::Component* hero);
    bool IsRegenerating() const { return _regeneration.IsRunning(); }

    void HandleResourceFull(bool isFull);

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    platform::Routine _RegenerationCoroutine();

    platform::Ref<IAbilityRessourceUser> _actor;
    platform::Ref<Actor::IDamageable> _health;
    platform::RoutineHandle _regeneration;
};

}  // namespace VYR::Controllers::Regeneration
