// The hero's experience bar and level number on its panel: OnExperienceChanged fills
// `_experienceBarFillerImage` to ExperienceNormalized, OnLevelChanged writes the current level
// as a decimal integer into `_levelNumberText`. Both are shown when the view is enabled too.
#pragma once

#include "core/interfaces/IExperienceGainer.h"
#include "hud/worldui/VYR_Hero_View.h"
#include "platform/refs/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Views::WorldUI {

class VYR_HeroExperienceAndLevel_View : public VYR_Hero_View<::IExperienceGainer> {
  public:
    platform::Ref<platform::ui::Image> _experienceBarFillerImage;
    platform::Ref<platform::ui::Text> _levelNumberText;

  protected:
    void EnableView(::IExperienceGainer& modelData) override;
    void DisableView(::IExperienceGainer&) override {}

  private:
    void ShowExperience();
    void ShowLevel();
};

}  // namespace VYR::Views::WorldUI
