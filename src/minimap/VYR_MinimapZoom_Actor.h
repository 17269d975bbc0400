// Layout references of the minimap's zoom buttons; no behaviour.
#pragma once

#include "platform/refs/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace VYR::MOBAGame::Minimap {

// Public references that stay empty until assigned; nothing in the class resolves or checks them,
// so a reader has to test Get() for null, as the other minimap components do with theirs.
class VYR_MinimapZoom_Actor : public platform::Component {
  public:
    platform::Ref<platform::GameObject> _zoomInButton;
    platform::Ref<platform::GameObject> _zoomOutButton;
    platform::Ref<platform::ui::RectTransform> zoomedToTherightPlacement;
    platform::Ref<platform::ui::RectTransform> rectTransform;
    platform::Ref<platform::GameObject> miniMapBlankBackground;
};

}  // namespace VYR::MOBAGame::Minimap
