// Opens the hero's statistics: on a raise of its channel it writes the local hero's numbers
// (damage, defences, critical chance, penetrations, regenerations, speed; fractions in their
// shortest form, "0.5") and then shows the panel. The numbers are those of the moment it opens;
// they are not refreshed while it is open.
#pragma once

#include <memory>

#include "factories/hero/SO_LoadingData.h"
#include "hud/panels/openers/VYR_Abs_OpenUI_Controller.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_HeroStatsDisplay_Controller final : public VYR_Abs_OpenUI_Controller {
  public:
    std::shared_ptr<SO_LoadingData> _loadingData;
    platform::Ref<platform::ui::Text> _physicalDamageText;
    platform::Ref<platform::ui::Text> _magicalDamageText;
    platform::Ref<platform::ui::Text> _physicalDefenseText;
    platform::Ref<platform::ui::Text> _magicalDefenseText;
    platform::Ref<platform::ui::Text> _criticalChanceText;
    platform::Ref<platform::ui::Text> _physicalDefensePenetrationText;
    platform::Ref<platform::ui::Text> _magicalDefensePenetrationText;
    platform::Ref<platform::ui::Text> _hpRegenText;
    platform::Ref<platform::ui::Text> _manaRegenText;
    platform::Ref<platform::ui::Text> _movementSpeed;

    void OnEventRaised() override;
};

}  // namespace VYR::Hud
