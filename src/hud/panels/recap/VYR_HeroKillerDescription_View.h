// One entry of the death recap: the enemy's portrait and name.
#pragma once

#include <string>

#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace VYR::Hud {

class VYR_HeroKillerDescription_View final : public platform::Component {
  public:
    platform::Ref<platform::ui::Image> _thumbnail;
    platform::Ref<platform::ui::Text> _heroName;
    /// The letter shown over a thumbnail whose picture does not exist yet (hero/Portrait.h),
    /// on a tile in `_team`'s colour.
    platform::Ref<platform::ui::Text> _initial;
    ::Team _team = ::Team::NEUTRAL;

    /// Shows `sprite` as the thumbnail and `text` as the name.
    void Init(const std::string& sprite, const std::string& text);
};

}  // namespace VYR::Hud
