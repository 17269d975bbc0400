/*
 * Drives the match banners with two routines that share one thing, the announcer's children.
 * OpeningBanners places its two banners directly, whether or not a child is present, while Queue
 * turns the kill record into waiting banners and promotes one only when no child is left. An
 * opening banner on screen therefore holds the queue back, but not the other way round.
 */
#include "hud/announcer/VYR_Text_Announcer_View.h"

#include "hud/announcer/LocalPlayerSide.h"
#include "hud/announcer/RiverMonsterBanner.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Hud {

namespace {

void PlaceAtOrigin(platform::GameObject& banner) {
    if (auto* rect = banner.GetComponent<platform::ui::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

void VYR_Text_Announcer_View::Start() {
    StartRoutine(platform::Segment::Frame, OpeningBanners());
    StartRoutine(platform::Segment::Physics, Queue());
}

platform::Routine VYR_Text_Announcer_View::OpeningBanners() {
    co_await platform::WaitSeconds{kFirstOpeningDelay};
    ShowGeneral(0);
    co_await platform::WaitSeconds{kSecondOpeningDelay};
    platform::Log::Info("Check Timer");
    ShowGeneral(1);
}

// An index past the list or an empty template shows nothing, so fewer than two opening banners may
// be configured.
void VYR_Text_Announcer_View::ShowGeneral(std::size_t index) {
    if (index >= _announcerGeneral.size() || !_announcerGeneral[index]) return;
    platform::GameObject& banner = world().Instantiate(
        _announcerGeneral[index], transform().Position(), glm::quat(1, 0, 0, 0), &transform());
    banner.SetActive(true);
    PlaceAtOrigin(banner);
}

platform::Routine VYR_Text_Announcer_View::Queue() {
    for (;;) {
        // Queueing comes before showing, so a kill found in this step can reach the screen in the
        // same step.
        if (_announcerData && _announcerData->riverMonsterIsKilled) QueueRiverMonsterBanner();
        ShowNextQueued();
        co_await platform::NextTick{};
    }
}

void VYR_Text_Announcer_View::QueueRiverMonsterBanner() {
    if (!_announcerTextRiverMonster.empty() && _announcerTextRiverMonster.front()) {
        platform::ObjectTemplate waiting = _announcerTextRiverMonster.front();
        waiting.activeOnInstantiate = false;  // shown when its turn comes
        platform::GameObject& banner = world().Instantiate(waiting, transform().Position());
        if (auto* text = banner.GetComponent<RiverMonsterBanner>())
            text->SetSlayer(_announcerData->lastEnemyHitNameForRiverMonster,
                            LocalPlayerTeam(_loadingData.get()));
        annoucementsList.emplace_back(&banner);
    }
    // Cleared after SetSlayer has used the name, and even when there is no template; left set, the
    // flag would handle the same kill again on the next step.
    _announcerData->lastEnemyHitNameForRiverMonster.clear();
    _announcerData->riverMonsterIsKilled = false;
}

void VYR_Text_Announcer_View::ShowNextQueued() {
    if (!transform().Children().empty()) return;
    while (!annoucementsList.empty()) {
        platform::Ref<platform::GameObject> next = annoucementsList.front();
        annoucementsList.pop_front();
        platform::GameObject* banner = next.Get();
        if (!banner) continue;  // destroyed while it waited
        banner->transform().SetParent(&transform(), false);
        // Parented and positioned while still inactive, so the banner first appears in its place.
        PlaceAtOrigin(*banner);
        banner->SetActive(true);
        return;
    }
}

}  // namespace VYR::Hud
