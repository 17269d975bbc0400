// Writes the bound ability's name and its level ("Lv 2/3") on an ability bar button, on
// binding and on every level-up; hidden while the button's secondary form covers it (coveredBy
// shown), whose own caption takes its place.
#pragma once

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class AbilityButtonCaption final : public platform::Component {
  public:
    platform::Ref<Hud::VYR_AbilityButton> button;
    platform::Ref<platform::ui::Text> name;
    platform::Ref<platform::ui::Text> level;
    /// The button drawn over this one while shown, or none.
    platform::Ref<platform::GameObject> coveredBy;

    /// "Lv 2/3" for level 2 of 3; "" for a one-level ability.
    static std::string LevelLabel(std::int32_t level, std::int32_t maxLevel);

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Refresh();
    platform::SubscriptionBag _levelSubscription;
};

}  // namespace VYR::Hud
