// A tower's or the river monster's announcement of its death: on OnIsAlive(false) the death
// channel is raised with the unit; revival does nothing. (Minion deaths are not announced.)
#pragma once

#include <memory>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/events/VYR_DeathEvent.h"
#include "core/interfaces/IFighter.h"

namespace VYR::Controllers::Death {

template <class T>
class VYR_Abs_NPC_Death_Controller : public VYR_Abs_Actor_Controller<T> {
  public:
    void SetDeathEvent(std::shared_ptr<VYR_DeathEvent> deathEvent) {
        _deathEvent = std::move(deathEvent);
    }
    const std::shared_ptr<VYR_DeathEvent>& DeathEvent() const { return _deathEvent; }

  protected:
    void OnEnable() override {
        if (T* actor = this->Actor())
            this->Listen(static_cast<Actor::IDamageable&>(*actor).OnIsAlive(),
                         [this](bool isAlive) {
                             T* a = this->Actor();
                             if (!isAlive && a && _deathEvent)
                                 _deathEvent->Raise(static_cast<Actor::IFighter*>(a));
                         });
    }

  private:
    std::shared_ptr<VYR_DeathEvent> _deathEvent;
};

}  // namespace VYR::Controllers::Death
