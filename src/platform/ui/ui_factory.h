// Creating UI objects: a canvas root, and elements under a parent element.
#pragma once

#include <string>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

/// A new root object with a RectTransform and a Canvas.
Canvas& CreateCanvas(World& world, std::string name,
                     RenderMode mode = RenderMode::ScreenSpaceOverlay, int sortingOrder = 0);

/// A new object with a RectTransform, as the last child of `parent`.
RectTransform& CreateUiObject(World& world, std::string name, GameObject& parent);

/// A new element under `parent`, anchored at one point of it (`anchor`), placed by its `pivot`
/// at `position` from there, `size` across.
RectTransform& CreateUiObject(World& world, std::string name, GameObject& parent, glm::vec2 anchor,
                              glm::vec2 pivot, glm::vec2 position, glm::vec2 size);

/// Anchors spanning the whole parent, no size delta, centred pivot, no offset.
void StretchToParent(RectTransform& rect);

}  // namespace platform::ui
