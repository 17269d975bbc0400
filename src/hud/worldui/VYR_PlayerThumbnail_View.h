// The player's hero thumbnail: before its first frame the image shows the sprite of
// `_playerThumbnailsData` at the stored preference "loadingHeroValue" (the hero chosen last,
// by its Heroes value). A stored value with no sprite leaves the image as it is, with a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace VYR::Views::WorldUI {

inline constexpr std::string_view kLoadingHeroValue = "loadingHeroValue";

class VYR_PlayerThumbnail_View : public platform::Component {
  public:
    /// Sprite names, indexed by hero.
    std::vector<std::string> _playerThumbnailsData;
    platform::Ref<platform::ui::Image> _playerThumbnailImage;

  protected:
    void Start() override;
};

}  // namespace VYR::Views::WorldUI
