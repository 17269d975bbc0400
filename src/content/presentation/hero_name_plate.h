// The name plate above a hero's health bar: its name and level ("Adae  Lv 3") on a small
// world-space canvas under the bar's object, so it turns to the camera with the bar and hides
// with it. The level follows OnLevelChanged; the plate also hides while the viewer cannot see
// the hero (an enemy in a bush), since text is not faded with the hero's meshes.
//
//   HealthBar
//     NamePlate    Canvas (world space, 1 canvas unit = kUnitsPerCanvasUnit world units)
//       Label      Text (Label())
#pragma once

#include <string>

#include "actors/hero/VYR_Hero_Actor.h"
#include "core/types/Enums.h"
#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace VYR::Content {

/// What the plate says for `hero` at `level`.
std::string NamePlateText(::Heroes hero, std::int32_t level);

class HeroNamePlate : public platform::Component {
  public:
    /// Builds the plate `altitude` above `bar`'s centre, following `model`'s level.
    void Build(platform::GameObject& bar, Actor::Hero::VYR_Hero_Actor& model, ::Heroes kind,
               float altitude);
    platform::ui::Text* Label() const { return _label.Get(); }
    platform::GameObject* Plate() const { return _plate.Get(); }

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Follow();
    void ShowLevel();

    ::Heroes _kind{};
    platform::Ref<Actor::Hero::VYR_Hero_Actor> _model;
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::GameObject> _plate;
};

}  // namespace VYR::Content
