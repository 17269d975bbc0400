// The text announcer: scripted banners at the start of the match and a banner per river-monster
// kill, shown one at a time as its children. Before its first frame it starts two routines:
//
//   opening (frame segment)  2 s, then _announcerGeneral[0] as its child; 5 s more, the log line
//                            "Check Timer", then _announcerGeneral[1] the same way
//   queue (physics segment)  every step: when the record says the river monster was killed, a
//                            banner of _announcerTextRiverMonster[0] joins annoucementsList
//                            (its RiverMonsterBanner told whom the monster hit last) and the
//                            record's flag and name are cleared; when the announcer has no child
//                            and the list is not empty, the first queued banner becomes its child
//                            at anchored position (0, 0) and leaves the list
//
// Banners remove themselves when their animation ends (BannerAnimation), which lets the next one
// in, so queued banners show strictly one after another in arrival order. Hero deaths are the
// death title's (VYR_DeathAnouncement_View): heroIsKilled is not consumed here, and neither
// _announcerTextHero nor _announcerTextTower is used.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/events/VYR_SO_Announcer_Data.h"
#include "factories/hero/SO_LoadingData.h"
#include "platform/refs/ref.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_template.h"

namespace VYR::Hud {

class VYR_Text_Announcer_View : public platform::Component {
  public:
    static constexpr float kFirstOpeningDelay = 2.0f;
    static constexpr float kSecondOpeningDelay = 5.0f;

    std::shared_ptr<Events::VYR_SO_Announcer_Data> _announcerData;
    std::shared_ptr<SO_LoadingData> _loadingData;
    std::vector<platform::ObjectTemplate> _announcerTextTower;
    std::vector<platform::ObjectTemplate> _announcerTextRiverMonster;
    platform::ObjectTemplate _announcerTextHero;
    std::vector<platform::ObjectTemplate> _announcerGeneral;
    /// Banners waiting to be shown, first in first out (inactive until shown).
    std::deque<platform::Ref<platform::GameObject>> annoucementsList;

  protected:
    void Start() override;

  private:
    platform::Routine OpeningBanners();
    platform::Routine Queue();
    void QueueRiverMonsterBanner();
    void ShowNextQueued();
    void ShowGeneral(std::size_t index);
};

}  // namespace VYR::Hud
