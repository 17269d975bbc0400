// The settings panel's graphics part: the three quality levels (stored as "GraphicsQuality" 1,
// 2, 3 and applied as the platform quality levels 0, 2, 5, which the renderer turns into its
// resolution scale, anti-aliasing and particle density), the post-processing toggle
// ("PostProcessing"), the button back to the main menu (shown only in the match's player scene)
// and a button whose picture turns from on to off once.
#pragma once

#include <string>

#include "frontend/SceneNames.h"
#include "frontend/settings/VYR_View_Settings.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace VYR::Frontend {

class QZSettings : public platform::Component {
  public:
    std::string OffSprite;
    std::string OnSprite;
    platform::Ref<platform::ui::Button> But;
    platform::Ref<platform::ui::Toggle> _toggle;
    platform::Ref<platform::GameObject> _leaveGameButton;
    platform::Ref<VYR_View_Settings> _view;

    void ChangeImage();
    /// Applies the level named by the selected UI element: "Low", "Medium" or "High".
    void ChangeGraphicsQuality();
    void TogglePostProcessing();
    void GoToMainMenu();

    void SetLowQuality() { ApplyQuality(kLowQualityLevel, 1); }
    void SetMediumQuality() { ApplyQuality(kMediumQualityLevel, 2); }
    void SetHighQuality() { ApplyQuality(kHighQualityLevel, 3); }

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void ApplyQuality(int platformLevel, int stored);
};

}  // namespace VYR::Frontend
