// Pings from the minimap panel (on the panel's object) and from the own-position button.
//
// While the panel is zoomed: a press maps the touch to a map point through the minimap
// camera (LastPingPosition = (x, 1, z) of the hit; a miss keeps the previous one) and opens the
// ping menu at the finger; sliding onto a menu button picks a kind (VYR_MobaPingButton); lifting
// the finger closes the menu, pings (HasPinged) and returns the panel to its normal size. A press
// on the normal-size panel opens nothing (it drags the camera instead).
//
// Every OnPinged is counted: below SpamPingLimit it adds 1 and restarts the reset routine
// (PingCount back to 0 CountResetDelay seconds after the last counted ping); at the limit it
// starts the lock-out (HasReachedPingLimit, OnMaxPingReached; PenalityDelay seconds later the
// flag clears and the count starts from 0). A ping that comes at the limit or during the
// lock-out is refused: no marker, no sound, and the notice "Too Many Pings!" once for it;
// otherwise the view drops the marker.
#pragma once

#include "minimap/VYR_MinimapPing_View.h"
#include "minimap/VYR_Minimap_Actor.h"
#include "platform/refs/ref.h"
#include "platform/render/camera.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"

namespace VYR::MOBAGame::Minimap {

class VYR_MinimapPing_Controller : public platform::Component,
                                   public platform::ui::IPointerDownHandler,
                                   public platform::ui::IPointerUpHandler {
  public:
    platform::Ref<VYR_Minimap_Actor> _actor;
    platform::Ref<VYR_MinimapPing_View> _view;
    /// The radial ping menu (a UI object, hidden while closed).
    platform::Ref<platform::ui::RectTransform> PingMenu;
    platform::Ref<platform::Camera> MiniMapCamera;

    void OnPointerDown(platform::ui::PointerEventData& data) override;
    void OnPointerUp(platform::ui::PointerEventData& data) override;
    /// Pings where the local hero (tagged "Player") stands.
    void ExecutePlayerPositionPing();

    bool IsLockedOut() const { return RestrictPingHandle.IsRunning(); }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void CountPing();
    platform::Routine _ResetPingCount();
    platform::Routine _RestrictPing();

    platform::Ref<platform::ui::RectTransform> _minimapRectTransform;
    platform::RoutineHandle RestrictPingHandle;
    platform::RoutineHandle ResetPingCounthandle;
};

}  // namespace VYR::MOBAGame::Minimap
