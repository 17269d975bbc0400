// The minimap's keys on desktop: M zooms the minimap in and out (on the zoomed panel a press
// opens the ping menu), G pings the local hero's position.
#pragma once

#include "minimap/VYR_MinimapPing_Controller.h"
#include "minimap/VYR_MinimapZoom_Controller.h"
#include "platform/input/input_action_map.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"

namespace VYR::Content {

inline constexpr const char* kMinimapZoomKey = "<Keyboard>/m";
inline constexpr const char* kOwnPositionPingKey = "<Keyboard>/g";

class MinimapKeys : public platform::Component {
  public:
    platform::Ref<MOBAGame::Minimap::VYR_MinimapZoom_Controller> zoom;
    platform::Ref<MOBAGame::Minimap::VYR_MinimapPing_Controller> ping;

  protected:
    /// Through actions of its own, so a tap shorter than a frame counts.
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ToggleZoom();

    platform::InputActionMap keys_{"Minimap"};
};

}  // namespace VYR::Content
