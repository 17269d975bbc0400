// The tower's feeder of the announcer's record: on its death, lastEnemyHitNameForTower = the name
// of the tower's last enemy hit (also written to the log). death() is the scene buttons' test
// operation: it brings the tower down to 1 hit point, one hit from falling.
#pragma once

#include <memory>

#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/interfaces/IFighter.h"
#include "lanes/views/VYR_Tower_View.h"

namespace VYR::Views::Tower {

class VYR_Tower_Announcer_View : public VYR_Tower_View<Actor::IFighter> {
  public:
    std::shared_ptr<Events::VYR_SO_Announcer_Data> _announcementData;

    /// The tower's HitPoint = 1 (no model: nothing).
    void death();

  protected:
    void Subscribe(Actor::IFighter& model) override;
};

}  // namespace VYR::Views::Tower
