// A tower's view: on death, the announcer's lastEnemyHitNameForTower = the name of the tower's last
// enemy hit (also logged).
#pragma once

#include <memory>

#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Tower_View.h"

namespace VYR::Views::Tower {

class VYR_Tower_Announcer_View : public VYR_Tower_View<Actor::IFighter> {
  public:
    std::shared_ptr<Events::VYR_SO_Announcer_Data> _announcementData;

  protected:
    void Subscribe(Actor::IFighter& model) override;
};

}  // namespace VYR::Views::Tower
