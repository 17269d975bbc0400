// The announcer on the match HUD, at the top centre below the top bar (which takes about the top
// 48 canvas units): its own screen-overlay canvas scaled with the screen's height from a
// 720-unit reference, like the ability bar, so it keeps its share of every screen. In canvas
// units from the top centre:
//
//   "DeathTitle"     (0, -56), 600 x 76: the death title (VYR_DeathAnouncement_View), hidden
//                    until a death: the killer's portrait on the left, the title between, the
//                    dead unit's portrait on the right (64 across, on round frames)
//   "TextAnnouncer"  (0, -140), 560 x 44: the text announcer (VYR_Text_Announcer_View); its
//                    banners (the opening's two, one per river-monster kill) show there one at
//                    a time, each for kBannerSeconds
//
// Every text is an entry of the "announcer" string table. The opening's second banner names the
// match's real wave timing (SecondOpeningText). Nothing here takes a press.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/VYR_DeathEvent.h"
#include "core/events/VYR_SO_Announcer_Data.h"
#include "factories/hero/SO_LoadingData.h"
#include "hud/announcer/VYR_DeathAnouncement_View.h"
#include "hud/announcer/VYR_Text_Announcer_View.h"
#include "platform/refs/ref.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"

namespace VYR::Hud {

inline constexpr const char* kAnnouncerCanvas = "AnnouncerCanvas";
/// How long a text announcer banner stays (shorter than the gap between the opening's two).
inline constexpr float kBannerSeconds = 4.0f;

struct AnnouncerInputs {
    std::shared_ptr<SO_LoadingData> loadingData;
    std::shared_ptr<VYR_DeathEvent> deathEvent;
    std::shared_ptr<Events::VYR_SO_Announcer_Data> announcerData;
    /// The minion waves' timing (data/minions/waves.json), for the opening's second banner.
    float delayBeforeFirstWave = 0.0f;
    float delayBetweenWaves = 0.0f;
};

struct AnnouncerObjects {
    platform::Ref<platform::ui::Canvas> canvas;
    platform::Ref<VYR_DeathAnouncement_View> deathTitle;
    platform::Ref<VYR_Text_Announcer_View> textAnnouncer;
};

/// A banner's text: a key of the "announcer" table and the values of its placeholders.
struct BannerText {
    std::string key;
    std::vector<std::string> arguments;
};

/// The opening's second banner, shown kFirstOpeningDelay + kSecondOpeningDelay seconds into the
/// match: the seconds left before the first wave while it is still to come (rounded up), else
/// the seconds between waves.
BannerText SecondOpeningText(float delayBeforeFirstWave, float delayBetweenWaves);

/// Builds the announcer into the world's active scene and installs the unit portraits.
AnnouncerObjects BuildAnnouncer(platform::World& world, AnnouncerInputs inputs,
                                int sortingOrder = 0);

}  // namespace VYR::Hud
