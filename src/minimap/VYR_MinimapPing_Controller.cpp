/*
 * Turns panel presses into pings and limits their rate. A press stores the position in the model,
 * the release raises OnPinged through SetHasPinged, and CountPing, listening to that event, counts
 * the ping and tells the view to show or refuse it. The own-position ping joins at the same event,
 * so both kinds share one count and one lock-out.
 */
#include "minimap/VYR_MinimapPing_Controller.h"

#include "minimap/Utilities.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer_event_data.h"

namespace VYR::MOBAGame::Minimap {

namespace {
constexpr const char* kPlayerTag = "Player";
// Pings stand just above the ground.
constexpr float kPingHeight = 1.0f;
}  // namespace

void VYR_MinimapPing_Controller::Awake() {
    _minimapRectTransform =
        platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
}

void VYR_MinimapPing_Controller::OnEnable() {
    if (VYR_Minimap_Actor* actor = _actor.Get()) Listen(actor->OnPinged(), [this] { CountPing(); });
}

void VYR_MinimapPing_Controller::OnPointerDown(platform::ui::PointerEventData& data) {
    VYR_Minimap_Actor* actor = _actor.Get();
    if (!actor || !actor->IsZoomed()) return;
    const platform::Camera* camera = MiniMapCamera.Get();
    const platform::ui::RectTransform* panel = _minimapRectTransform.Get();
    // Uses the optional cast because RectPointToMapPoint answers a miss with the world origin,
    // which would pass for a real position. The menu below opens even on a miss.
    if (camera && panel)
        if (const auto hit = Utilities::CastFromMinimap(*camera, data.position, *panel))
            actor->SetLastPingPosition({hit->x, kPingHeight, hit->z});
    if (platform::ui::RectTransform* menu = PingMenu.Get()) {
        menu->gameObject().SetActive(true);
        menu->SetPosition(glm::vec3(data.position, 0.0f));
    }
}

void VYR_MinimapPing_Controller::OnPointerUp(platform::ui::PointerEventData&) {
    VYR_Minimap_Actor* actor = _actor.Get();
    if (!actor || !actor->IsZoomed()) return;
    if (platform::ui::RectTransform* menu = PingMenu.Get()) menu->gameObject().SetActive(false);
    // Raises OnPinged, whose listener drops the marker at LastPingPosition, so the position has to
    // be stored before this.
    actor->SetHasPinged(true);
    actor->SetIsEnlarged(false);
    actor->SetIsZoomed(false);
}

void VYR_MinimapPing_Controller::ExecutePlayerPositionPing() {
    VYR_Minimap_Actor* actor = _actor.Get();
    const platform::GameObject* player = world().FindWithTag(kPlayerTag);
    if (!actor || !player) return;
    // Takes the hero's own height, where panel pings use kPingHeight.
    actor->SetLastPingPosition(player->transform().Position());
    actor->SetHasPinged(true);
}

void VYR_MinimapPing_Controller::CountPing() {
    VYR_Minimap_Actor* found = _actor.Get();
    if (!found) return;
    VYR_Minimap_Actor& actor = *found;
    // Counted pings are shown; the one that reaches past the limit and those during the
    // lock-out (the count stays at the limit until it ends) are refused.
    bool refused = true;
    // With the default limit of 5, pings one to five are counted and shown, the sixth starts the
    // lock-out, and further ones are refused until the count returns to 0.
    if (actor.PingCount() < actor.SpamPingLimit()) {
        // Drops the earlier wait, so the delay runs from the latest counted ping.
        ResetPingCounthandle.Stop();
        ResetPingCounthandle = StartRoutine(platform::Segment::Frame, _ResetPingCount());
        actor.SetPingCount(actor.PingCount() + 1);
        refused = false;
    } else if (!RestrictPingHandle.IsRunning()) {
        // A reset still pending would zero the count after 5 seconds by default, letting pings
        // through in the middle of a 15 second lock-out.
        ResetPingCounthandle.Stop();
        RestrictPingHandle = StartRoutine(platform::Segment::Frame, _RestrictPing());
    }
    VYR_MinimapPing_View* view = _view.Get();
    if (!view) return;
    if (refused)
        view->PromptNotifier();
    else
        view->ShowPing();
}

platform::Routine VYR_MinimapPing_Controller::_ResetPingCount() {
    co_await platform::WaitSeconds{_actor->CountResetDelay()};
    // Looks the actor up again, since it may have gone during the wait.
    if (VYR_Minimap_Actor* actor = _actor.Get()) actor->SetPingCount(0);
}

platform::Routine VYR_MinimapPing_Controller::_RestrictPing() {
    _actor->SetHasReachedPingLimit(true);
    co_await platform::WaitSeconds{_actor->PenalityDelay()};
    if (VYR_Minimap_Actor* actor = _actor.Get()) {
        actor->SetHasReachedPingLimit(false);  // raises nothing
        actor->SetPingCount(0);
    }
}

}  // namespace VYR::MOBAGame::Minimap
