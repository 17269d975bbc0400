// The description panel's content, written whenever the panel is shown, for the ability bound
// to its button (nothing for an ability without an icon):
//   name, thumbnail (Icon), cooldown and mana cost with their labels ("Cooldown 8 s",
//   "Mana 40"; the texts are in AbilityBarTexts, shown through the "hud" table, so they follow
//   a switch of the language while the panel is open)
//   description + " Dealing damage of value <b>" + the first damage record's entry of the
//   current level (level 0 reads the first), or + " <b>Doesnt Deal Any Damage"
#pragma once

#include <string>

#include "hud/abilitybar/AbilityBarTexts.h"
#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_AbilityDescription_View final : public platform::Component {
  public:
    // --- authored
    platform::Ref<platform::ui::Text> _abilityName;
    platform::Ref<platform::ui::Text> _coolDown;
    platform::Ref<platform::ui::Text> _manaCost;
    platform::Ref<platform::ui::Image> _abilityThumbnail;
    platform::Ref<platform::ui::Text> _abilityDescription;

    VYR_AbilityButton* AbilityButton() const { return _abilityButton.Get(); }
    void SetAbilityButton(VYR_AbilityButton* button) {
        _abilityButton = platform::Ref<VYR_AbilityButton>(button);
    }

    /// The description label's entry for `ability`.
    static AbilityBarTexts::Entry DescriptionText(const IHeroAbility& ability);

  protected:
    void OnEnable() override;

  private:
    platform::Ref<VYR_AbilityButton> _abilityButton;
};

}  // namespace VYR::Hud
