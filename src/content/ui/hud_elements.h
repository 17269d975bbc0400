// The small pieces the match HUD's builders share: a screen-overlay canvas scaled with the
// screen's height (1280 x 720 reference), an element placed by one anchor point, and an image.
#pragma once

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace VYR::Content {

/// A canvas whose units are the 1280 x 720 reference scaled with the screen's height.
platform::ui::Canvas& CreateHudCanvas(platform::World& world, std::string name,
                                      int sortingOrder = 0);

/// A new element under `parent`, its pivot at `position` from the single anchor point.
platform::ui::RectTransform& PlaceHudElement(platform::World& world, const char* name,
                                             platform::GameObject& parent, glm::vec2 anchor,
                                             glm::vec2 pivot, glm::vec2 position, glm::vec2 size);

/// An image of `sprite` in `colour` on `rect`'s object; `hit`: a raycast target.
platform::ui::Image& AddHudImage(platform::ui::RectTransform& rect, const char* sprite,
                                 glm::vec4 colour, bool hit);

}  // namespace VYR::Content
