// Dims an ability button while its ability's own rule would refuse a launch
// (LaunchRefusal not empty: a warp whose destination is in a wall). Polled after every frame,
// since the reason can change as the hero moves; the images get their colours back once it
// can go. The cooldown sweep keeps its own colours: it is not one of the images.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "hud/abilitybar/VYR_AbilityButton.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Hud {

class VYR_AbilityRefusal_View final : public platform::Component {
  public:
    /// A dimmed image keeps this share of its colour (alpha untouched).
    static constexpr float kDimming = 0.35f;

    // --- authored
    platform::Ref<VYR_AbilityButton> _button;
    /// What dims (the face and the icon).
    std::vector<platform::Ref<platform::ui::Image>> _images;

    bool IsDimmed() const { return _dimmed; }

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void SetDimmed(bool dimmed);

    bool _dimmed = false;
    std::vector<glm::vec4> _colours;  ///< the images' own colours while dimmed
};

}  // namespace VYR::Hud
