// A panel opened through an event channel: while enabled it listens to `_event`'s channel
// (the base's ListenedChannel) and shows `_content` when the channel is raised; what a subclass
// does first is its OnEventRaised.
//
// The HUD's on-demand panels share the middle of the screen, so showing one hides its siblings
// (the other panels under the same parent): one at a time, never one over another.
#pragma once

#include "core/events/VYR_Abs_EventSO_Listener.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Hud {

class VYR_Abs_OpenUI_Controller : public VYR_Abs_EventSO_Listener {
  public:
    platform::Ref<platform::GameObject> _content;

    void OnEventRaised() override { ShowContent(); }

    bool IsContentShown() const;
    void HideContent();

  protected:
    void ShowContent();
};

}  // namespace VYR::Hud
