// The level pips of an ability button: transparent until the button is bound, then one sprite
// per level (index level - 1) in the pip colour; level 0 shows nothing. A level beyond the
// sprites is a configuration error (asserted; the last sprite is shown).
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Hud {

class VYR_AbilityLevelIndicator_View final : public platform::Component {
  public:
    // --- authored
    platform::Ref<VYR_AbilityButton> _button;
    platform::Ref<platform::ui::Image> _image;
    std::vector<std::string> _sprites;
    glm::vec4 _transparent{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 _color{1.0f, 0.85f, 0.3f, 1.0f};

    void ApplyLevel(std::int32_t level);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bind();
    platform::SubscriptionBag _levelSubscription;
};

}  // namespace VYR::Hud
