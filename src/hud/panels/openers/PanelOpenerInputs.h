// What opens the HUD's on-demand panels, each raising the panel's channel:
//   PanelToggleButton  on a HUD button: a click raises the channel, or closes the panel when it
//                      is already open (so the same button opens and closes it)
//   HoldToOpenKey      a key that shows the panel while it is held (Tab for the scoreboard):
//                      a press raises the channel, the release closes the panel
#pragma once

#include <memory>
#include <string>

#include "core/events/VYR_EventSO.h"
#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"
#include "platform/input/input_action_map.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Hud {

class PanelToggleButton final : public platform::Component {
  public:
    std::shared_ptr<VYR_EventSO> channel;
    platform::Ref<VYR_Abs_OpenUI_Controller> opener;

    /// What a click does.
    void Toggle();

  protected:
    void OnEnable() override;
};

class HoldToOpenKey final : public platform::Component {
  public:
    std::string key;  ///< a control path: "<Keyboard>/tab"
    std::shared_ptr<VYR_EventSO> channel;
    platform::Ref<VYR_Abs_OpenUI_Controller> opener;

  protected:
    /// Listens through an action of its own, so a tap shorter than a frame still counts.
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::InputActionMap keys_{"HudPanelKeys"};
};

}  // namespace VYR::Hud
