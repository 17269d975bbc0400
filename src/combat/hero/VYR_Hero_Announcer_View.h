// Feeds the announcer's data asset when its hero dies: heroIsKilled = true on OnIsAlive(false)
// (revival changes nothing). The death title itself comes from the death channel; this flag is
// what the text announcer's record keeps of hero deaths.
#pragma once

#include <memory>

#include "core/controllers/VYR_Abs_Actor_Controller.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "core/interfaces/IHeroFighter.h"

namespace VYR::Views::Hero {

class VYR_Hero_Announcer_View : public Controllers::VYR_Abs_Actor_Controller<Actor::IHeroFighter> {
  public:
    std::shared_ptr<Events::VYR_SO_Announcer_Data> _announcementData;

  protected:
    void OnEnable() override;
};

}  // namespace VYR::Views::Hero
