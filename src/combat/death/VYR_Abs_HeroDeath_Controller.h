// A hero's own reaction to its death and revival.
//   OnIsAlive(false): IsControllable = false (movement and ability input stop acting), then the
//                     death channel is raised with the hero (announcer, death recap).
//   OnIsAlive(true):  a player-driven hero regains control; an AI hero is left as it is.
// The death recap, listening on the channel, sees DamageTakenInCombat whatever the order of the
// hero's components: the combat state leaves combat (emptying the list) only on OnIsDead, which
// follows every OnIsAlive(false) listener.
#pragma once

#include <memory>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/events/VYR_DeathEvent.h"
#include "core/interfaces/IDamageable.h"
#include "core/interfaces/IFighter.h"
#include "core/interfaces/IHeroAI.h"
#include "core/interfaces/IPlayerControllable.h"

namespace VYR::Controllers::Death {

template <class T>
class VYR_Abs_HeroDeath_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    /// The death channel (authored shared asset; a null channel only skips the announcement).
    void SetDeathEvent(std::shared_ptr<VYR_DeathEvent> deathEvent) {
        _deathEvent = std::move(deathEvent);
    }
    const std::shared_ptr<VYR_DeathEvent>& DeathEvent() const { return _deathEvent; }

    void HandleIsAlive(bool isAlive) {
        T* actor = this->Actor();
        if (!actor) return;
        auto& control = static_cast<IPlayerControllable&>(*actor);
        if (!isAlive) {
            control.SetIsControllable(false);
            if (_deathEvent) _deathEvent->Raise(static_cast<Actor::IFighter*>(actor));
            return;
        }
        if (!static_cast<const IHeroAI&>(*actor).AI()) control.SetIsControllable(true);
    }

  protected:
    void OnEnable() override {
        if (T* actor = this->Actor())
            this->Listen(static_cast<Actor::IDamageable&>(*actor).OnIsAlive(),
                         [this](bool isAlive) { HandleIsAlive(isAlive); });
    }

  private:
    std::shared_ptr<VYR_DeathEvent> _deathEvent;
};

}  // namespace VYR::Controllers::Death
