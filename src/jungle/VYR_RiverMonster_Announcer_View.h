// Feeds the announcer's data asset when the monster dies: riverMonsterIsKilled = true and
// lastEnemyHitNameForRiverMonster = the name of the last unit the monster hit ("" if none).
// death() is the scene buttons' test operation: it brings the monster down to 1 hit point.
#pragma once

#include <memory>

#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/interfaces/IFighter.h"
#include "jungle/VYR_RiverMonster_View.h"

namespace VYR::Views::RiverMonster {

class VYR_RiverMonster_Announcer_View : public VYR_RiverMonster_View<Actor::IFighter> {
  public:
    std::shared_ptr<Events::VYR_SO_Announcer_Data> _announcementData;

    /// The monster's HitPoint = 1 (no model: nothing).
    void death() {
        if (Actor::IFighter* monster = Model()) monster->SetHitPoint(1);
    }

  protected:
    void Subscribe(Actor::IFighter& model) override;
};

}  // namespace VYR::Views::RiverMonster
