// Shows the settings panel when the settings channel is raised (the HUD's button, Escape in a
// match); Close hides it, which stores the camera settings (VYR_CameraView_Settings).
#pragma once

#include "core/events/VYR_Abs_EventSO_Listener.h"
#include "platform/refs/ref.h"
#include "platform/scene/game_object.h"

namespace VYR::Frontend {

class SettingsPanelOpener : public VYR_Abs_EventSO_Listener {
  public:
    platform::Ref<platform::GameObject> panel;

    void OnEventRaised() override { Open(); }
    void Open();
    void Close();
    bool IsOpen() const;
};

}  // namespace VYR::Frontend
